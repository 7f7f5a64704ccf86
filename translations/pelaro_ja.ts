<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AdditionalOptionsPage</name>
    <message>
        <source>Obfuscate File &amp;Dates</source>
        <translation>ファイルの日付を偽装する(&amp;D)</translation>
    </message>
    <message>
        <source>Generate a &amp;random date</source>
        <translation>ランダムな日付を生成する(&amp;R)</translation>
    </message>
    <message>
        <source>Set to ne&amp;w date:</source>
        <translation>新しい日付に設定する(&amp;W):</translation>
    </message>
    <message>
        <source>(change)</source>
        <translation>（変更）</translation>
    </message>
    <message>
        <source>If processing &amp;fails, move original file to:</source>
        <translation>処理に失敗したら元のファイルを移動する(&amp;F):</translation>
    </message>
    <message>
        <source>Recycle b&amp;in</source>
        <translation>ごみ箱(&amp;I)</translation>
    </message>
    <message>
        <source>F&amp;older:</source>
        <translation>フォルダー(&amp;O):</translation>
    </message>
    <message>
        <source>&amp;Keep image orientation</source>
        <translation>画像の向きを保持する(&amp;K)</translation>
    </message>
    <message>
        <source>Ignore minor errors and warnings</source>
        <translation>軽微なエラーと警告を無視する</translation>
    </message>
    <message>
        <source>Additional Options</source>
        <translation>追加オプション</translation>
    </message>
    <message>
        <source>Select output folder:</source>
        <translation>出力フォルダーを選択:</translation>
    </message>
    <message>
        <source>Tras&amp;h</source>
        <translation>ごみ箱(&amp;H)</translation>
    </message>
    <message>
        <source>The folder does not exist yet; it is made when a file fails.</source>
        <translation>フォルダーはまだありません。ファイルの処理に初めて失敗したときに作成されます。</translation>
    </message>
</context>
<context>
    <name>ButtonRow</name>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; 戻る(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>次へ(&amp;N) &gt;</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
</context>
<context>
    <name>CleanedFilesList</name>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>Show &amp;Metadata</source>
        <translation>メタデータを表示(&amp;M)</translation>
    </message>
    <message>
        <source>Not offered: no longer the file this run cleaned (changed, replaced or removed since):

%1</source>
        <translation>提供しません: 今回の実行でクリーンにしたファイルではなくなっています (その後に変更、置き換え、または削除されました):

%1</translation>
    </message>
    <message>
        <source>Changed since the run: not offered</source>
        <translation>実行後に変更されたため提供しません</translation>
    </message>
</context>
<context>
    <name>CleaningController</name>
    <message>
        <source>Open problem log...</source>
        <translation>問題ログを開く...</translation>
    </message>
    <message>
        <source>Files of this run (double-click one to see its metadata):</source>
        <translation>今回の実行のファイル（ダブルクリックするとメタデータを表示します）:</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>キャンセルしました</translation>
    </message>
</context>
<context>
    <name>CleaningPlan</name>
    <message>
        <source>The file name is not valid UTF-8 and cannot be handed to ExifTool exactly; rename the file, not cleaned</source>
        <translation>ファイル名が有効な UTF-8 ではないため、ExifTool にそのまま渡せません。ファイル名を変更してください。クリーニングしませんでした</translation>
    </message>
    <message>
        <source>File name holds a line break and cannot be handed to ExifTool, not cleaned</source>
        <translation>ファイル名に改行が含まれているため、ExifTool に渡せません。クリーニングしませんでした</translation>
    </message>
    <message>
        <source>File not found, not cleaned</source>
        <translation>ファイルが見つかりません。クリーニングしませんでした</translation>
    </message>
    <message>
        <source>Output would overwrite the original, not cleaned</source>
        <translation>出力が元のファイルを上書きしてしまうため、クリーニングしませんでした</translation>
    </message>
    <message>
        <source>Output would overwrite another image of this batch, not cleaned</source>
        <translation>出力がこの処理の別の画像を上書きしてしまうため、クリーニングしませんでした</translation>
    </message>
    <message>
        <source>holds a folder separator (&quot;/&quot; or &quot;\&quot;)</source>
        <translation>にフォルダー区切り文字（「/」または「\」）が含まれています</translation>
    </message>
    <message>
        <source>is only dots</source>
        <translation>がドットだけでできています</translation>
    </message>
    <message>
        <source>holds a control character</source>
        <translation>に制御文字が含まれています</translation>
    </message>
    <message>
        <source>holds &quot;%1&quot;, which file names cannot hold here</source>
        <translation>に、ここではファイル名に使えない「%1」が含まれています</translation>
    </message>
    <message>
        <source>holds a line break</source>
        <translation>に改行が含まれています</translation>
    </message>
    <message>
        <source>The prefix &quot;%1&quot; %2; it must be a plain part of a file name.</source>
        <translation>接頭辞「%1」%2。接頭辞はファイル名の一部として使える普通の文字列にしてください。</translation>
    </message>
    <message>
        <source>The suffix &quot;%1&quot; %2; it must be a plain part of a file name.</source>
        <translation>接尾辞「%1」%2。接尾辞はファイル名の一部として使える普通の文字列にしてください。</translation>
    </message>
    <message>
        <source>Another image of this batch has the same output name %1; saved as %2</source>
        <translation>この処理の別の画像と出力名 %1 が重なるため、%2 として保存しました</translation>
    </message>
    <message>
        <source>Not a regular file (a FIFO or a device), not cleaned</source>
        <translation>通常のファイルではない（FIFO またはデバイス）ため、クリーニングしませんでした</translation>
    </message>
    <message>
        <source>The link leads to a file of another user, which is not replaced; not cleaned</source>
        <translation>リンク先が別のユーザーのファイルで、置き換えないため、クリーニングしませんでした</translation>
    </message>
</context>
<context>
    <name>CleaningRun</name>
    <message>
        <source>(version unknown)</source>
        <translation>（バージョン不明）</translation>
    </message>
    <message>
        <source>%1 image processed</source>
        <translation>%1 枚の画像を処理しました</translation>
    </message>
    <message>
        <source>%1 images processed</source>
        <translation>%1 枚の画像を処理しました</translation>
    </message>
    <message>
        <source> (%1 KB saved)</source>
        <translation>（%1 KB 削減）</translation>
    </message>
    <message>
        <source>
in %1 seconds (%2 sec avg)</source>
        <translation>
所要時間 %1 秒（平均 %2 秒）</translation>
    </message>
    <message>
        <source>
Cancelled.</source>
        <translation>
キャンセルしました。</translation>
    </message>
    <message>
        <source>
1 file could not be cleaned.</source>
        <translation>
1 個のファイルをクリーニングできませんでした。</translation>
    </message>
    <message>
        <source>
%1 files could not be cleaned.</source>
        <translation>
%1 個のファイルをクリーニングできませんでした。</translation>
    </message>
    <message>
        <source>

Problems were reported. See log for details.</source>
        <translation>

問題が報告されました。詳しくはログを参照してください。</translation>
    </message>
    <message>
        <source>Internal program error!
</source>
        <translation>プログラム内部のエラーです！
</translation>
    </message>
    <message>
        <source>Pelaro found no private folder for its work files%1. Set TEMP to a folder you can write to.</source>
        <translation>Pelaro の作業ファイル用のプライベートなフォルダーが見つかりません%1。書き込みできるフォルダーを TEMP に設定してください。</translation>
    </message>
    <message>
        <source> (%1 is missing)</source>
        <translation>（%1 がありません）</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>準備しています...</translation>
    </message>
    <message>
        <source>Listed more than once, cleaned once</source>
        <translation>複数回指定されています。クリーニングは 1 回だけ行いました</translation>
    </message>
    <message>
        <source>Cleaning images...</source>
        <translation>画像をクリーニングしています...</translation>
    </message>
    <message>
        <source>No safe place to write the cleaned copy</source>
        <translation>クリーニング済みのコピーを書き込める安全な場所がありません</translation>
    </message>
    <message>
        <source>ExifTool could not be run: %1</source>
        <translation>ExifTool を実行できませんでした: %1</translation>
    </message>
    <message>
        <source>ExifTool made no progress on this file for too long and was stopped</source>
        <translation>ExifTool がこのファイルの処理で長時間進まなかったため、停止しました</translation>
    </message>
    <message>
        <source>ExifTool ended abnormally while cleaning this file</source>
        <translation>このファイルのクリーニング中に ExifTool が異常終了しました</translation>
    </message>
    <message>
        <source>ExifTool could not clean this file (%1)</source>
        <translation>ExifTool はこのファイルをクリーニングできませんでした（%1）</translation>
    </message>
    <message>
        <source>ExifTool could not be started (%1)</source>
        <translation>ExifTool を起動できませんでした（%1）</translation>
    </message>
    <message>
        <source>The command was refused (%1)</source>
        <translation>コマンドが拒否されました（%1）</translation>
    </message>
    <message>
        <source>ExifTool wrote no cleaned copy</source>
        <translation>ExifTool はクリーニング済みのコピーを書き込みませんでした</translation>
    </message>
    <message>
        <source>The cleaned copy could not be moved into place (%1)</source>
        <translation>クリーニング済みのコピーを所定の場所に移動できませんでした（%1）</translation>
    </message>
    <message>
        <source>Checking files...</source>
        <translation>ファイルを確認しています...</translation>
    </message>
    <message>
        <source>Obfuscating file dates...</source>
        <translation>ファイルの日付を偽装しています...</translation>
    </message>
    <message>
        <source>The file date could not be set</source>
        <translation>ファイルの日付を設定できませんでした</translation>
    </message>
    <message>
        <source>Finished!</source>
        <translation>完了しました！</translation>
    </message>
    <message>
        <source>ExifTool %1 at %2 is too old to be run safely: versions before 12.24 run code hidden in crafted images, and versions before 12.38 run commands hidden in file names. Install ExifTool 12.38 or newer (on Debian and Ubuntu: apt-get install libimage-exiftool-perl; elsewhere from exiftool.org) or put a newer exiftool beside Pelaro (tools/get-exiftool.sh in Pelaro&apos;s sources fetches a current one).</source>
        <translation>%2 にある ExifTool %1 は古すぎるため、安全に実行できません。12.24 より前のバージョンは細工された画像に隠されたコードを実行し、12.38 より前のバージョンはファイル名に隠されたコマンドを実行してしまいます。ExifTool 12.38 以降をインストールするか（Debian と Ubuntu では apt-get install libimage-exiftool-perl、それ以外では exiftool.org から）、より新しい exiftool を Pelaro と同じ場所に置いてください（Pelaro のソースにある tools/get-exiftool.sh で最新版を取得できます）。</translation>
    </message>
    <message>
        <source>This output file exists already. Do you want to overwrite it?</source>
        <translation>この出力ファイルはすでに存在します。上書きしますか？</translation>
    </message>
    <message>
        <source>%1 output files exist already. Do you want to overwrite them?</source>
        <translation>%1 個の出力ファイルがすでに存在します。上書きしますか？</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>ほか %1 個</translation>
    </message>
    <message>
        <source>No keeps them: their images are not cleaned and stay in the list.</source>
        <translation>「いいえ」を選ぶと既存のファイルを残します。対応する画像はクリーニングされず、リストに残ります。</translation>
    </message>
    <message>
        <source>cleaned, holds data that could not be removed</source>
        <translation>クリーニング済み、削除できなかったデータが残っています</translation>
    </message>
    <message>
        <source>failed, not cleaned</source>
        <translation>失敗、クリーニングしませんでした</translation>
    </message>
    <message>
        <source>skipped, not cleaned</source>
        <translation>スキップ、クリーニングしませんでした</translation>
    </message>
    <message>
        <source>not cleaned, the run was cancelled</source>
        <translation>クリーニングしませんでした、実行はキャンセルされました</translation>
    </message>
    <message>
        <source>existing output kept, not cleaned</source>
        <translation>既存の出力を残しました、クリーニングしませんでした</translation>
    </message>
    <message>
        <source>cleaned, not checked</source>
        <translation>クリーニング済み、未確認</translation>
    </message>
    <message>
        <source>cleaned, keeps data you chose to keep</source>
        <translation>クリーニング済み、保持を選んだデータを保持しています</translation>
    </message>
    <message>
        <source>cleaned, nothing identifying left</source>
        <translation>クリーニング済み、個人を特定できるものは残っていません</translation>
    </message>
    <message>
        <source>listed twice, cleaned once</source>
        <translation>2 回指定されています、クリーニングは 1 回だけ行いました</translation>
    </message>
    <message>
        <source>1 file was not cleaned: its existing output was kept.</source>
        <translation>1 個のファイルをクリーニングしませんでした。既存の出力はそのまま残しました。</translation>
    </message>
    <message>
        <source>%1 files were not cleaned: their existing outputs were kept.</source>
        <translation>%1 個のファイルをクリーニングしませんでした。既存の出力はそのまま残しました。</translation>
    </message>
    <message>
        <source>1 file was not cleaned and is still in the list.</source>
        <translation>1 個のファイルをクリーニングしませんでした。このファイルはリストに残っています。</translation>
    </message>
    <message>
        <source>%1 files were not cleaned and are still in the list.</source>
        <translation>%1 個のファイルをクリーニングしませんでした。これらのファイルはリストに残っています。</translation>
    </message>
    <message>
        <source>Stopping the check...</source>
        <translation>確認を停止しています...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>キャンセルしています...</translation>
    </message>
    <message>
        <source>Pelaro cannot use a private folder for its work files: %1. Set TEMP to a folder of your own.</source>
        <translation>Pelaro は作業ファイル用のプライベートなフォルダーを使用できません: %1。TEMP に自分専用のフォルダーを設定してください。</translation>
    </message>
    <message>
        <source>the output folder cannot be written to (%1)</source>
        <translation>出力フォルダーに書き込めません（%1）</translation>
    </message>
    <message>
        <source>The original was replaced by something else during the run</source>
        <translation>実行中に元のファイルが別のものに置き換えられました</translation>
    </message>
    <message>
        <source>The cleaned copy could not be given the original&apos;s permissions (%1)</source>
        <translation>クリーニング済みのコピーに元のファイルのアクセス許可を設定できませんでした（%1）</translation>
    </message>
    <message>
        <source>Checking the files cleaned before the cancel...</source>
        <translation>キャンセル前にクリーニングしたファイルを確認しています...</translation>
    </message>
    <message>
        <source>Counting tags...</source>
        <translation>タグを数えています...</translation>
    </message>
    <message>
        <source>The file changed while it was being cleaned</source>
        <translation>クリーニング中にファイルが変更されました</translation>
    </message>
    <message>
        <source>The private folder the cleaned copy was written into was replaced during the run (%1); the copy was not used</source>
        <translation>クリーンなコピーを書き込んだ専用フォルダーが実行中に置き換えられました (%1)。コピーは使用しませんでした</translation>
    </message>
    <message>
        <source>The file could not be read safely in a folder other users may change (%1)</source>
        <translation>他のユーザーが変更できるフォルダー内のファイルを安全に読み取れませんでした (%1)</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>キャンセルしました。</translation>
    </message>
    <message>
        <source>ExifTool %1 at %2 is too old to be run safely: versions before 12.24 run code hidden in crafted images, and versions before 12.38 run commands hidden in file names. Put ExifTool 12.38 or newer (the Windows executable from exiftool.org, with its exiftool_files folder) beside Pelaro in its place.</source>
        <translation>%2 にある ExifTool %1 は古すぎるため、安全に実行できません。12.24 より前のバージョンは細工された画像に隠されたコードを実行し、12.38 より前のバージョンはファイル名に隠されたコマンドを実行してしまいます。代わりに ExifTool 12.38 以降（exiftool.org の Windows 用実行ファイルと exiftool_files フォルダー）を Pelaro と同じ場所に置いてください。</translation>
    </message>
    <message>
        <source>Side files...</source>
        <translation>サイドカーファイル...</translation>
    </message>
    <message>
        <source>The side file could not be cleaned: %1</source>
        <translation>サイドカーファイルをクリーニングできませんでした: %1</translation>
    </message>
</context>
<context>
    <name>ConsoleRunner</name>
    <message>
        <source>ExifTool was not found. Pelaro looked for %1 in its own folder (%2) and on the PATH. Install it (on Debian and Ubuntu: apt-get install libimage-exiftool-perl) or put %1 beside Pelaro.</source>
        <translation>ExifTool が見つかりません。Pelaro は自身のフォルダー（%2）と PATH から %1 を探しました。ExifTool をインストールするか（Debian と Ubuntu では apt-get install libimage-exiftool-perl）、%1 を Pelaro と同じ場所に置いてください。</translation>
    </message>
    <message>
        <source>ExifTool was not found. Pelaro looked for %1 in its own folder (%2) and on the PATH. Put %1 (the Windows executable from exiftool.org, with its exiftool_files folder) beside Pelaro.</source>
        <translation>ExifTool が見つかりません。Pelaro は自身のフォルダー（%2）と PATH から %1 を探しました。%1（exiftool.org の Windows 用実行ファイルと exiftool_files フォルダー）を Pelaro と同じ場所に置いてください。</translation>
    </message>
</context>
<context>
    <name>ErrorInfo</name>
    <message>
        <source>Out of memory</source>
        <translation>メモリが足りません</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>添字が範囲外です</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>内部エラー</translation>
    </message>
</context>
<context>
    <name>ExecutePage</name>
    <message>
        <source>Processing images, please wait...</source>
        <translation>画像を処理しています。しばらくお待ちください...</translation>
    </message>
    <message>
        <source>%1 of 1 file</source>
        <translation>%1 / 1 ファイル</translation>
    </message>
    <message>
        <source>%1 of %2 files</source>
        <translation>%1 / %2 ファイル</translation>
    </message>
    <message>
        <source>A few seconds left</source>
        <translation>残り数秒</translation>
    </message>
    <message>
        <source>About %1 left</source>
        <translation>残り約 %1</translation>
    </message>
</context>
<context>
    <name>ExifToolCommand</name>
    <message>
        <source>Not sent to ExifTool: argument %1 holds a line break.</source>
        <translation>ExifTool に送信しませんでした: 引数 %1 に改行が含まれています。</translation>
    </message>
    <message>
        <source>Not sent to ExifTool: argument %1 (%2) would change how the commands are separated.</source>
        <translation>ExifTool に送信しませんでした: 引数 %1（%2）はコマンドの区切り方を変えてしまいます。</translation>
    </message>
</context>
<context>
    <name>ExifToolErrors</name>
    <message>
        <source>a temporary file of an earlier, interrupted run is in the way</source>
        <translation>以前に中断された実行の一時ファイルが邪魔になっています</translation>
    </message>
    <message>
        <source>a file of the output&apos;s name is in the way</source>
        <translation>出力と同じ名前のファイルが邪魔になっています</translation>
    </message>
    <message>
        <source>the cleaned copy could not be written (is the disk full?)</source>
        <translation>クリーニング済みのコピーを書き込めませんでした（ディスクがいっぱいではありませんか？）</translation>
    </message>
    <message>
        <source>the output folder cannot be written to</source>
        <translation>出力フォルダーに書き込めません</translation>
    </message>
    <message>
        <source>the cleaned copy could not replace the original</source>
        <translation>クリーニング済みのコピーで元のファイルを置き換えられませんでした</translation>
    </message>
    <message>
        <source>the file could not be opened (was it moved or deleted?)</source>
        <translation>ファイルを開けませんでした（移動または削除されていませんか？）</translation>
    </message>
    <message>
        <source>ExifTool cannot write this kind of file</source>
        <translation>ExifTool はこの種類のファイルに書き込めません</translation>
    </message>
    <message>
        <source>the file is damaged or is not an image ExifTool can read</source>
        <translation>ファイルが壊れているか、ExifTool で読み取れる画像ではありません</translation>
    </message>
    <message>
        <source>%1 (ExifTool: %2)</source>
        <translation>%1（ExifTool: %2）</translation>
    </message>
    <message>
        <source>ExifTool reported an error</source>
        <translation>ExifTool がエラーを報告しました</translation>
    </message>
    <message>
        <source>ExifTool reported: %1</source>
        <translation>ExifTool の報告: %1</translation>
    </message>
    <message>
        <source>the file is in use by another program, which lets no other program read it</source>
        <translation>ファイルは別のプログラムが使用中で、そのプログラムは他のプログラムによる読み取りを許可していません</translation>
    </message>
</context>
<context>
    <name>ExifToolPool</name>
    <message>
        <source>Cancelled before it was handed to ExifTool.</source>
        <translation>ExifTool に渡す前にキャンセルしました。</translation>
    </message>
</context>
<context>
    <name>ExifToolProcess</name>
    <message>
        <source> while working on %1 (file %2 of %3)</source>
        <translation>%1 の処理中（%3 個中 %2 個目のファイル）に</translation>
    </message>
    <message>
        <source>Could not start ExifTool (%1): %2</source>
        <translation>ExifTool（%1）を起動できませんでした: %2</translation>
    </message>
    <message>
        <source>ExifTool (%1) ended with exit code %2 before the command was done%3.</source>
        <translation>ExifTool（%1）が%3、コマンドの完了前に終了コード %2 で終了しました。</translation>
    </message>
    <message>
        <source>ExifTool (%1) ended abnormally%2: %3</source>
        <translation>ExifTool（%1）が%2異常終了しました: %3</translation>
    </message>
    <message>
        <source>ExifTool (%1) made no progress for %2 s%3 and was stopped.</source>
        <translation>ExifTool（%1）が%3 %2 秒間進まなかったため、停止しました。</translation>
    </message>
    <message>
        <source>ExifTool (%1) was stopped before the command was done%2, because it was shut down.</source>
        <translation>ExifTool（%1）は%2シャットダウンされたため、コマンドの完了前に停止しました。</translation>
    </message>
</context>
<context>
    <name>FileAdding</name>
    <message>
        <source>Supported image types (%1);;All files (*.*)</source>
        <translation>対応している画像形式 (%1);;すべてのファイル (*.*)</translation>
    </message>
    <message>
        <source>Select A Directory</source>
        <translation>フォルダーを選択</translation>
    </message>
</context>
<context>
    <name>FileOps</name>
    <message>
        <source>Windows error %1</source>
        <translation>Windows エラー %1</translation>
    </message>
    <message>
        <source>the copy is incomplete</source>
        <translation>コピーが不完全です</translation>
    </message>
    <message>
        <source>no folder given</source>
        <translation>フォルダーが指定されていません</translation>
    </message>
    <message>
        <source>cannot create %1</source>
        <translation>%1 を作成できません</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>%1 を作成できません: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 を読み取れません: %2</translation>
    </message>
    <message>
        <source>%1 is not a folder (it may be a link somebody planted)</source>
        <translation>%1 はフォルダーではありません（誰かが仕掛けたリンクかもしれません）</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 は別のユーザーのものです</translation>
    </message>
    <message>
        <source>cannot close %1 to other users: %2</source>
        <translation>%1 を他のユーザーから保護できません: %2</translation>
    </message>
    <message>
        <source>cannot set the permissions</source>
        <translation>アクセス許可を設定できません</translation>
    </message>
    <message>
        <source>it is no regular file (it may be a link put there)</source>
        <translation>通常のファイルではありません (そこに置かれたリンクの可能性があります)</translation>
    </message>
    <message>
        <source>the file changed while it was read</source>
        <translation>読み取り中にファイルが変更されました</translation>
    </message>
</context>
<context>
    <name>FilesPage</name>
    <message>
        <source>Add &amp;Images</source>
        <translation>画像を追加(&amp;I)</translation>
    </message>
    <message>
        <source>Add from &amp;Folder</source>
        <translation>フォルダーから追加(&amp;F)</translation>
    </message>
    <message>
        <source>Doubleclick an image to view metadata</source>
        <translation>画像をダブルクリックするとメタデータを表示します</translation>
    </message>
    <message>
        <source>0 images</source>
        <translation>0 枚の画像</translation>
    </message>
    <message>
        <source>%1 images</source>
        <translation>%1 枚の画像</translation>
    </message>
    <message>
        <source>Error adding file...</source>
        <translation>ファイルの追加中にエラーが発生しました...</translation>
    </message>
    <message>
        <source>Error adding files: Error%1 (%2)</source>
        <translation>ファイルの追加中にエラーが発生しました: エラー %1（%2）</translation>
    </message>
    <message>
        <source>Select a folder with images to add:</source>
        <translation>追加する画像が入っているフォルダーを選択してください:</translation>
    </message>
    <message>
        <source>Adding files...</source>
        <translation>ファイルを追加しています...</translation>
    </message>
    <message>
        <source>%1 image</source>
        <translation>%1 枚の画像</translation>
    </message>
    <message>
        <source>1 tag</source>
        <translation>タグ 1 個</translation>
    </message>
    <message>
        <source>%1 tags</source>
        <translation>タグ %1 個</translation>
    </message>
    <message>
        <source>not an image ExifTool can read</source>
        <translation>ExifTool で読める画像ではありません</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>tag count, then the note on a dated name</comment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>the file name holds a date</source>
        <translation>ファイル名に日付が含まれています</translation>
    </message>
    <message>
        <source>+ %1</source>
        <comment>the side files that travel with the image</comment>
        <translation>+ %1</translation>
    </message>
</context>
<context>
    <name>FinishedPage</name>
    <message>
        <source>Finished!</source>
        <translation>完了しました！</translation>
    </message>
    <message>
        <source>Open log file...</source>
        <translation>ログファイルを開く...</translation>
    </message>
    <message>
        <source>Show what is left...</source>
        <translation>残っているものを表示...</translation>
    </message>
    <message>
        <source>Click here to open the destination folder...</source>
        <translation>ここをクリックすると保存先フォルダーを開きます...</translation>
    </message>
    <message>
        <source>The cleaned images are no longer listed: Back starts a new batch.</source>
        <translation>クリーニングした画像はリストから外れました。「戻る」で新しい画像の追加から始めます。</translation>
    </message>
    <message>
        <source>Back returns to the list, which holds the images still to clean.</source>
        <translation>「戻る」でリストに戻ります。リストにはまだクリーニングしていない画像が残っています。</translation>
    </message>
</context>
<context>
    <name>FirstActivation</name>
    <message>
        <source>Because of a bug in Windows 7, your system is using a font set that is too large for your current DPI settings. This may cause Pelaro (and other applications) to look distorted. Although only a visual problem, I recommend you to fix this problem, and will now open a page with help!</source>
        <translation>Windows 7 の不具合により、お使いのシステムは現在の DPI 設定に対して大きすぎるフォントセットを使用しています。そのため Pelaro（および他のアプリケーション）の表示が崩れることがあります。見た目だけの問題ですが、修正することをお勧めします。これから解決方法のページを開きます！</translation>
    </message>
    <message>
        <source>Important Information</source>
        <translation>重要なお知らせ</translation>
    </message>
    <message>
        <source>Adding files...</source>
        <translation>ファイルを追加しています...</translation>
    </message>
    <message>
        <source>No files to process...</source>
        <translation>処理するファイルがありません...</translation>
    </message>
    <message>
        <source>No files to process in %1</source>
        <translation>%1 に処理するファイルがありません</translation>
    </message>
    <message>
        <source>The stored options do not allow a run: %1</source>
        <translation>保存されているオプションでは実行できません: %1</translation>
    </message>
    <message>
        <source>The folder to clean does not exist: %1</source>
        <translation>クリーニングするフォルダーが存在しません: %1</translation>
    </message>
    <message>
        <source>Interrupted before anything was cleaned.</source>
        <translation>何もクリーニングしないうちに中断されました。</translation>
    </message>
    <message>
        <source>Pelaro cannot find these files or folders:

%1</source>
        <translation>Pelaro は次のファイルまたはフォルダーを見つけられません:

%1</translation>
    </message>
</context>
<context>
    <name>HeldFolder</name>
    <message>
        <source>not a folder</source>
        <translation>フォルダーではありません</translation>
    </message>
    <message>
        <source>the folder belongs to another user, who could replace what Pelaro makes in it; choose a folder of your own</source>
        <translation>このフォルダーは別のユーザーのもので、Pelaro が作成したものを置き換えられます。自分のフォルダーを選んでください</translation>
    </message>
    <message>
        <source>other users may rename what is in the folder (it is writable by others and not sticky); choose a folder of your own</source>
        <translation>他のユーザーがこのフォルダー内のものの名前を変更できます (他のユーザーが書き込み可能で、スティッキーではありません)。自分のフォルダーを選んでください</translation>
    </message>
    <message>
        <source>the folder made was replaced at once</source>
        <translation>作成したフォルダーがすぐに置き換えられました</translation>
    </message>
    <message>
        <source>it is no longer the folder Pelaro made</source>
        <translation>Pelaro が作成したフォルダーではなくなりました</translation>
    </message>
    <message>
        <source>it was replaced by a link or a file</source>
        <translation>リンクまたはファイルに置き換えられました</translation>
    </message>
    <message>
        <source>it was replaced by another folder</source>
        <translation>別のフォルダーに置き換えられました</translation>
    </message>
    <message>
        <source>its owner or access was changed</source>
        <translation>所有者またはアクセス権が変更されました</translation>
    </message>
</context>
<context>
    <name>ImageFiles</name>
    <message>
        <source>1 file left out that is a cleaned copy of another image there</source>
        <translation>同じフォルダーにある別の画像のクリーニング済みコピーであるファイル 1 個を除外しました</translation>
    </message>
    <message>
        <source>%1 files left out that are cleaned copies of other images there</source>
        <translation>同じフォルダーにある別の画像のクリーニング済みコピーであるファイル %1 個を除外しました</translation>
    </message>
    <message>
        <source>1 link left out, as a link in a folder may lead anywhere</source>
        <translation>フォルダー内のリンクはどこにでもつながりうるため、リンク 1 個を除外しました</translation>
    </message>
    <message>
        <source>%1 links left out, as a link in a folder may lead anywhere</source>
        <translation>フォルダー内のリンクはどこにでもつながりうるため、リンク %1 個を除外しました</translation>
    </message>
</context>
<context>
    <name>InputPins</name>
    <message>
        <source>there is no private work folder</source>
        <translation>専用の作業フォルダーがありません</translation>
    </message>
</context>
<context>
    <name>MetadataPage</name>
    <message>
        <source>&amp;All supported</source>
        <translation>対応しているすべて(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Exif</source>
        <translation>&amp;Exif</translation>
    </message>
    <message>
        <source>Exif &amp;GPS</source>
        <translation>Exif &amp;GPS</translation>
    </message>
    <message>
        <source>Exif &amp;Thumb</source>
        <translation>Exif サムネイル(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;XMP</source>
        <translation>&amp;XMP</translation>
    </message>
    <message>
        <source>&amp;IPTC</source>
        <translation>&amp;IPTC</translation>
    </message>
    <message>
        <source>ICC &amp;Profile</source>
        <translation>ICC プロファイル(&amp;P)</translation>
    </message>
    <message>
        <source>P&amp;S Tag &amp;&amp; Thumb</source>
        <translation>PS タグ &amp;&amp; サムネイル(&amp;S)</translation>
    </message>
    <message>
        <source>Ge&amp;oTIFF</source>
        <translation>Ge&amp;oTIFF</translation>
    </message>
    <message>
        <source>APP1&amp;4</source>
        <translation>APP1&amp;4</translation>
    </message>
    <message>
        <source>All Ot&amp;her</source>
        <translation>その他すべて(&amp;H)</translation>
    </message>
    <message>
        <source>Disclaimer: This program can not guarantee full support for all above tags in image formats other than JPEG. RAW images are especially complicated. You should check the produced images to make sure that undesired metadata has been removed. See the manual for more information.</source>
        <translation>注意: このプログラムは、JPEG 以外の画像形式で上記のタグすべてを完全に扱えることを保証できません。特に RAW 画像は複雑です。不要なメタデータが削除されたことを、作成された画像で確認してください。詳しくはマニュアルを参照してください。</translation>
    </message>
    <message>
        <source>Metadata to remove:</source>
        <translation>削除するメタデータ:</translation>
    </message>
    <message>
        <source>Tiff IFD&amp;0</source>
        <translation>Tiff IFD&amp;0</translation>
    </message>
    <message>
        <source>Choose at least one kind of metadata to remove.</source>
        <translation>削除するメタデータの種類を 1 つ以上選んでください。</translation>
    </message>
</context>
<context>
    <name>MetadataViewer</name>
    <message>
        <source>There was an error reading the file...

%1</source>
        <translation>ファイルの読み取り中にエラーが発生しました...

%1</translation>
    </message>
    <message>
        <source>There was an error reading the file...

%1: %2</source>
        <translation>ファイルの読み取り中にエラーが発生しました...

%1: %2</translation>
    </message>
    <message>
        <source>Changed since this run cleaned it: what follows is not the file the run wrote.</source>
        <translation>今回の実行でクリーンにした後に変更されています: 以下は実行で書き出したファイルではありません。</translation>
    </message>
</context>
<context>
    <name>OutputPage</name>
    <message>
        <source>&amp;Overwrite original</source>
        <translation>元のファイルを上書きする(&amp;O)</translation>
    </message>
    <message>
        <source>Save cleaned images in this fol&amp;der:</source>
        <translation>クリーニングした画像をこのフォルダーに保存する(&amp;D):</translation>
    </message>
    <message>
        <source>Add &amp;prefix:</source>
        <translation>接頭辞を付ける(&amp;P):</translation>
    </message>
    <message>
        <source>Add s&amp;uffix:</source>
        <translation>接尾辞を付ける(&amp;U):</translation>
    </message>
    <message>
        <source>C&amp;reate Folder</source>
        <translation>フォルダーを作成(&amp;R)</translation>
    </message>
    <message>
        <source>Output Mode:</source>
        <translation>出力モード:</translation>
    </message>
    <message>
        <source>Select output folder:</source>
        <translation>出力フォルダーを選択:</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>フォルダー %1 を作成できませんでした。</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>フォルダー %1 は存在しません。</translation>
    </message>
    <message>
        <source>The prefix %1; it must be a plain part of a file name.</source>
        <translation>接頭辞%1。接頭辞はファイル名の一部として使える普通の文字列にしてください。</translation>
    </message>
    <message>
        <source>The suffix %1; it must be a plain part of a file name.</source>
        <translation>接尾辞%1。接尾辞はファイル名の一部として使える普通の文字列にしてください。</translation>
    </message>
    <message>
        <source>Keep the original names</source>
        <translation>元の名前のまま</translation>
    </message>
    <message>
        <source>Numbered: photo-0001, photo-0002 ...</source>
        <translation>連番: photo-0001、photo-0002 …</translation>
    </message>
    <message>
        <source>Random names</source>
        <translation>ランダムな名前</translation>
    </message>
    <message>
        <source>Output na&amp;mes:</source>
        <translation>出力ファイル名(&amp;M):</translation>
    </message>
    <message>
        <source>Only cleaned copies get new names: the originals keep theirs.</source>
        <translation>新しい名前が付くのはクリーニングしたコピーだけです。元のファイルの名前は変わりません。</translation>
    </message>
    <message>
        <source>Keep them as they are</source>
        <translation>そのまま残す</translation>
    </message>
    <message>
        <source>Clean them too</source>
        <translation>これらもクリーニングする</translation>
    </message>
    <message>
        <source>Leave them out</source>
        <translation>含めない</translation>
    </message>
    <message>
        <source>Files beside a photo with its name (.xmp, .aae, .thm, .srt, .c2pa) carry its data too.</source>
        <translation>写真と同じ名前で隣にあるファイル (.xmp、.aae、.thm、.srt、.c2pa) にも、その写真のデータが含まれています。</translation>
    </message>
    <message>
        <source>Side &amp;files:</source>
        <translation>サイドカーファイル(&amp;F):</translation>
    </message>
</context>
<context>
    <name>ProblemFiles</name>
    <message>
        <source>the folder %1 does not exist and cannot be created</source>
        <translation>フォルダー %1 は存在せず、作成もできません</translation>
    </message>
    <message>
        <source>%1 is taken in %2</source>
        <translation>%2 では %1 がすでに使われています</translation>
    </message>
    <message>
        <source>The failed file could not be moved away (%1)</source>
        <translation>失敗したファイルを移動できませんでした（%1）</translation>
    </message>
    <message>
        <source>1 problem file was moved to recycle bin.</source>
        <translation>問題のあるファイル 1 個をごみ箱に移動しました。</translation>
    </message>
    <message>
        <source>%1 problem files were moved to recycle bin.</source>
        <translation>問題のあるファイル %1 個をごみ箱に移動しました。</translation>
    </message>
    <message>
        <source>1 problem file was moved to the folder %1.</source>
        <translation>問題のあるファイル 1 個をフォルダー %1 に移動しました。</translation>
    </message>
    <message>
        <source>1 problem file was moved to the trash.</source>
        <translation>問題のあるファイル 1 個をごみ箱に移動しました。</translation>
    </message>
    <message>
        <source>%1 problem files were moved to the folder %2.</source>
        <translation>問題のあるファイル %1 個をフォルダー %2 に移動しました。</translation>
    </message>
    <message>
        <source>%1 problem files were moved to the trash.</source>
        <translation>問題のあるファイル %1 個をごみ箱に移動しました。</translation>
    </message>
</context>
<context>
    <name>ProblemReport</name>
    <message>
        <source>Files that could not be cleaned:</source>
        <translation>クリーニングできなかったファイル:</translation>
    </message>
    <message>
        <source>Files that were left out:</source>
        <translation>除外されたファイル:</translation>
    </message>
    <message>
        <source>The log of the run:
</source>
        <translation>実行のログ:
</translation>
    </message>
    <message>
        <source>(There is no log: the last run reported no problems.)
</source>
        <translation>（ログはありません: 前回の実行では問題が報告されませんでした。）
</translation>
    </message>
</context>
<context>
    <name>RawFiles</name>
    <message>
        <source>1 file is a camera RAW file</source>
        <translation>1 個のファイルはカメラの RAW ファイルです</translation>
    </message>
    <message>
        <source>%1 files are camera RAW files</source>
        <translation>%1 個のファイルはカメラの RAW ファイルです</translation>
    </message>
    <message>
        <source>: removing all metadata or Exif (with the maker notes) can leave RAW files other than DNG unreadable by raw converters, as ExifTool&apos;s documentation warns. Clean copies and keep the originals.</source>
        <translation>: ExifTool のドキュメントが警告しているとおり、すべてのメタデータまたは Exif（メーカーノートを含む）を削除すると、DNG 以外の RAW ファイルは RAW 現像ソフトで読めなくなることがあります。コピーをクリーニングし、元のファイルは残してください。</translation>
    </message>
</context>
<context>
    <name>ReadyPage</name>
    <message>
        <source>Ready to start</source>
        <translation>開始の準備ができました</translation>
    </message>
    <message>
        <source>The program has now collected enough information to begin processing the images.</source>
        <translation>画像の処理を始めるのに必要な情報がそろいました。</translation>
    </message>
    <message>
        <source>Press &apos;start&apos; to begin!</source>
        <translation>「開始」を押すと始まります！</translation>
    </message>
    <message>
        <source>Skip this &amp;page in the future.</source>
        <translation>次回からこのページを表示しない(&amp;P)</translation>
    </message>
</context>
<context>
    <name>ReadySummary</name>
    <message>
        <source>all metadata ExifTool supports</source>
        <translation>ExifTool が対応しているすべてのメタデータ</translation>
    </message>
    <message>
        <source>Exif</source>
        <translation>Exif</translation>
    </message>
    <message>
        <source>PS Tag &amp; Thumb</source>
        <translation>PS タグとサムネイル</translation>
    </message>
    <message>
        <source>APP14</source>
        <translation>APP14</translation>
    </message>
    <message>
        <source>Exif GPS</source>
        <translation>Exif GPS</translation>
    </message>
    <message>
        <source>IPTC</source>
        <translation>IPTC</translation>
    </message>
    <message>
        <source>GeoTIFF</source>
        <translation>GeoTIFF</translation>
    </message>
    <message>
        <source>All Other</source>
        <translation>その他すべて</translation>
    </message>
    <message>
        <source>Exif Thumb</source>
        <translation>Exif サムネイル</translation>
    </message>
    <message>
        <source>XMP</source>
        <translation>XMP</translation>
    </message>
    <message>
        <source>ICC Profile</source>
        <translation>ICC プロファイル</translation>
    </message>
    <message>
        <source>1 image will be cleaned.</source>
        <translation>1 枚の画像をクリーニングします。</translation>
    </message>
    <message>
        <source>%1 images will be cleaned.</source>
        <translation>%1 枚の画像をクリーニングします。</translation>
    </message>
    <message>
        <source>The originals will be replaced by their cleaned versions; the metadata removed from them cannot be brought back.</source>
        <translation>元のファイルはクリーニング後のものに置き換えられます。削除したメタデータは元に戻せません。</translation>
    </message>
    <message>
        <source>The cleaned copies go to the folder %1; the originals stay as they are.</source>
        <translation>クリーニング済みのコピーはフォルダー %1 に保存されます。元のファイルはそのまま残ります。</translation>
    </message>
    <message>
        <source>The cleaned copies are saved beside the originals with the prefix &quot;%1&quot;; the originals stay as they are.</source>
        <translation>クリーニング済みのコピーは、接頭辞「%1」を付けて元のファイルと同じ場所に保存されます。元のファイルはそのまま残ります。</translation>
    </message>
    <message>
        <source>The cleaned copies are saved beside the originals with the suffix &quot;%1&quot;; the originals stay as they are.</source>
        <translation>クリーニング済みのコピーは、接尾辞「%1」を付けて元のファイルと同じ場所に保存されます。元のファイルはそのまま残ります。</translation>
    </message>
    <message>
        <source>The cleaned files get the file date you set.</source>
        <translation>クリーニングしたファイルには、設定したファイルの日付が付きます。</translation>
    </message>
    <message>
        <source>The cleaned files get random file dates.</source>
        <translation>クリーニングしたファイルには、ランダムなファイルの日付が付きます。</translation>
    </message>
    <message>
        <source>Originals that cannot be cleaned are moved to the recycle bin.</source>
        <translation>クリーニングできない元のファイルはごみ箱に移動します。</translation>
    </message>
    <message>
        <source>Originals that cannot be cleaned are moved to %1.</source>
        <translation>クリーニングできない元のファイルは %1 に移動します。</translation>
    </message>
    <message>
        <source>Tiff IFD0</source>
        <translation>Tiff IFD0</translation>
    </message>
    <message>
        <source>Originals that cannot be cleaned are moved to the trash.</source>
        <translation>クリーニングできない元のファイルはごみ箱に移動します。</translation>
    </message>
    <message>
        <source>To be removed: %1.</source>
        <translation>削除するもの: %1。</translation>
    </message>
    <message>
        <source>The cleaned files get the file date %1.</source>
        <translation>クリーンなファイルのファイル日付は %1 になります。</translation>
    </message>
    <message>
        <source>The copies are numbered in the order of the list: photo-0001, photo-0002 ...</source>
        <translation>コピーにはリストの順に番号が付きます: photo-0001、photo-0002 …</translation>
    </message>
    <message>
        <source>Each copy gets a random name.</source>
        <translation>各コピーにランダムな名前が付きます。</translation>
    </message>
    <message>
        <source>The images&apos; XMP, THM and SRT side files are cleaned with them; AAE and C2PA are not rewritten.</source>
        <translation>画像の XMP・THM・SRT サイドカーファイルも一緒にクリーニングします。AAE と C2PA は書き換えません。</translation>
    </message>
    <message>
        <source>No side file is written beside the copies.</source>
        <translation>コピーの隣にはサイドカーファイルを書き出しません。</translation>
    </message>
</context>
<context>
    <name>ResetDate</name>
    <message>
        <source>The date and time the cleaned files get (1980 to 2100):</source>
        <translation>クリーニング済みのファイルに設定する日付と時刻（1980 年から 2100 年まで）:</translation>
    </message>
    <message>
        <source>Set Date and Time</source>
        <translation>日付と時刻の設定</translation>
    </message>
</context>
<context>
    <name>ResultList</name>
    <message>
        <source>This run: %1</source>
        <translation>今回の実行: %1</translation>
    </message>
    <message>
        <source>The check found nothing identifying.</source>
        <translation>確認の結果、個人を特定できるものは見つかりませんでした。</translation>
    </message>
    <message>
        <source>%1 → %2 tags</source>
        <translation>タグ %1 → %2 個</translation>
    </message>
    <message>
        <source>tags before: %1</source>
        <translation>処理前のタグ: %1</translation>
    </message>
    <message>
        <source>tags left: %1</source>
        <translation>残りのタグ: %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 を読み取れません</translation>
    </message>
    <message>
        <source>the settings in %1 cannot be written</source>
        <translation>%1 の設定を書き込めません</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 は読み取り専用です</translation>
    </message>
    <message>
        <source>no private folder could be made in the user&apos;s cache folder</source>
        <translation>ユーザーのキャッシュフォルダーにプライベートなフォルダーを作成できませんでした</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 は通常のファイルではありません</translation>
    </message>
    <message>
        <source>the settings store is not a regular file</source>
        <translation>設定の保存先が通常のファイルではありません</translation>
    </message>
    <message>
        <source>%1 is larger than %2 KB, far more than Pelaro&apos;s settings take; it was not read, and the default settings are used.</source>
        <translation>%1 は %2 KB を超えており、Pelaro の設定に必要な量をはるかに上回っています。読み込まずに既定の設定を使用します。</translation>
    </message>
    <message>
        <source>%1 is larger than %2 KB, far more than Pelaro&apos;s settings take; it is left as it is.</source>
        <translation>%1 は %2 KB を超えており、Pelaro の設定に必要な量をはるかに上回っています。ファイルはそのまま残します。</translation>
    </message>
</context>
<context>
    <name>StagingFolders</name>
    <message>
        <source>no private folder could be made</source>
        <translation>プライベートなフォルダーを作成できませんでした</translation>
    </message>
    <message>
        <source>%1 cannot be made: %2</source>
        <translation>%1 を作成できません: %2</translation>
    </message>
    <message>
        <source>the lock cannot be taken</source>
        <translation>ロックを取得できません</translation>
    </message>
    <message>
        <source>the output folder was moved or replaced during the run</source>
        <translation>出力フォルダーが実行中に移動または置き換えられました</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>フォルダーは読み取り専用です</translation>
    </message>
</context>
<context>
    <name>TextViewer</name>
    <message>
        <source>&amp;Find:</source>
        <translation>検索(&amp;F):</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>次を検索(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>名前を付けて保存(&amp;S)...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>テキストファイル (*.txt);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>The text could not be saved to %1: %2</source>
        <translation>テキストを %1 に保存できませんでした: %2</translation>
    </message>
    <message>
        <source>no match</source>
        <translation>一致なし</translation>
    </message>
    <message>
        <source>(binary data, %1 bytes)</source>
        <translation>（バイナリデータ、%1 バイト）</translation>
    </message>
</context>
<context>
    <name>Tooltips</name>
    <message>
        <source>Exif</source>
        <translation>Exif</translation>
    </message>
    <message>
        <source>Exif is the standard metadata tag used by digital cameras to store information about the image, location, camera settings etc. It can be found in JPG, TIFF, PNG, MIFF and HDP images, as well as many TIFF-based RAW images.</source>
        <translation>Exif は、デジタルカメラが画像や撮影場所、カメラの設定などの情報を記録するのに使う標準的なメタデータです。JPG、TIFF、PNG、MIFF、HDP の各画像のほか、TIFF ベースの多くの RAW 画像にも含まれています。</translation>
    </message>
    <message>
        <source>Exif GPS</source>
        <translation>Exif GPS</translation>
    </message>
    <message>
        <source>GeoLocation data is used to store information about the location where the photo was taken. The GPS tags are part of the EXIF standard, and are stored in a separate section within the EXIF information.</source>
        <translation>位置情報（GeoLocation）には、写真を撮影した場所の情報が記録されます。GPS タグは EXIF 規格の一部で、EXIF 情報の中の独立した領域に格納されます。</translation>
    </message>
    <message>
        <source>Exif thumbnail image</source>
        <translation>Exif サムネイル画像</translation>
    </message>
    <message>
        <source>A thumbnail is a small representation of the image that can be used to quickly display a preview of the image.</source>
        <translation>サムネイルは画像を小さくしたもので、画像のプレビューをすばやく表示するのに使われます。</translation>
    </message>
    <message>
        <source>ICC Color Profile</source>
        <translation>ICC カラープロファイル</translation>
    </message>
    <message>
        <source>ICC profile information is used in many different file types including JPEG, TIFF, PDF, Photoshop, PNG, MIFF, PICT and some RAW formats. Removing this tag may change the color appearance of the image.</source>
        <translation>ICC プロファイルの情報は、JPEG、TIFF、PDF、Photoshop、PNG、MIFF、PICT や一部の RAW 形式など、さまざまな種類のファイルで使われています。このタグを削除すると、画像の色の見え方が変わることがあります。</translation>
    </message>
    <message>
        <source>XMP</source>
        <translation>XMP</translation>
    </message>
    <message>
        <source>XMP is a metadata format which is being pushed by Adobe. Information in this format can be embedded in many different image file types including JPG, JP2, TIFF, GIF, EPS, PDF, PSD, DNG, PNG, DJVU and MIFF, as well as videos and audio formats.</source>
        <translation>XMP は Adobe が推進しているメタデータ形式です。この形式の情報は、JPG、JP2、TIFF、GIF、EPS、PDF、PSD、DNG、PNG、DJVU、MIFF など多くの種類の画像ファイルのほか、動画や音声の形式にも埋め込むことができます。</translation>
    </message>
    <message>
        <source>IPTC</source>
        <translation>IPTC</translation>
    </message>
    <message>
        <source>This is an older meta information format that is slowly being phased out in favor of XMP. IPTC information may be embedded in JPG, TIFF, PNG, MIFF, PS, PDF, PSD and DNG images.</source>
        <translation>古いメタ情報の形式で、XMP への置き換えが徐々に進んでいます。IPTC の情報は JPG、TIFF、PNG、MIFF、PS、PDF、PSD、DNG の各画像に埋め込まれていることがあります。</translation>
    </message>
    <message>
        <source>All other supported</source>
        <translation>その他の対応しているすべて</translation>
    </message>
    <message>
        <source>This includes the Jpeg Comment, AFCP, CanonVRD, FotoStation, PhotoMechanic, MIE, Ducky and MakerNotes.</source>
        <translation>JPEG コメント、AFCP、CanonVRD、FotoStation、PhotoMechanic、MIE、Ducky、MakerNotes が含まれます。</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>接頭辞</translation>
    </message>
    <message>
        <source>The prefix text is added IN FRONT of the current filename, in order to create a new image file.</source>
        <translation>接頭辞のテキストは、新しい画像ファイルを作るために現在のファイル名の「前」に付けられます。</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>接尾辞</translation>
    </message>
    <message>
        <source>The suffix text is added AFTER of the current filename, in order to create a new image file.</source>
        <translation>接尾辞のテキストは、新しい画像ファイルを作るために現在のファイル名の「後ろ」に付けられます。</translation>
    </message>
    <message>
        <source>Photoshop Tag &amp; Thumbnail</source>
        <translation>Photoshop タグとサムネイル</translation>
    </message>
    <message>
        <source>Photoshop tags are found in PSD files, as well as inside embedded Photoshop information in many other file types (JPEG, TIFF, PDF, PNG to name a few). Removing this tag will also remove the IPTC tag.</source>
        <translation>Photoshop タグは PSD ファイルのほか、他の多くの種類のファイル（JPEG、TIFF、PDF、PNG など）に埋め込まれた Photoshop 情報の中にもあります。このタグを削除すると IPTC タグも削除されます。</translation>
    </message>
    <message>
        <source>Remove all supported tags</source>
        <translation>対応しているタグをすべて削除</translation>
    </message>
    <message>
        <source>Use this option to make sure that you remove as much metadata information as possible! There is one exception: The Adobe APP14 is not removed because doing so may change the image apperance.</source>
        <translation>できるだけ多くのメタデータを確実に削除したいときは、このオプションを使ってください。ただし例外が 1 つあります。Adobe APP14 は、削除すると画像の見た目が変わることがあるため削除しません。</translation>
    </message>
    <message>
        <source>Obfuscate file dates</source>
        <translation>ファイルの日付を偽装</translation>
    </message>
    <message>
        <source>The date of the image file can potentially reveal information about when the image was taken and/or modified. This option will set the file&apos;s Created, Modified and Accessed dates to a new date (defaults: 1980-2010 for random dates and 1980-01-01 00:00:00 for the specific date). Please note that dates may change when the file is later altered, move, copied etc.</source>
        <translation>画像ファイルの日付から、画像がいつ撮影・変更されたかがわかってしまうことがあります。このオプションは、ファイルの作成日時・更新日時・アクセス日時を新しい日付に設定します（既定値: ランダムな日付は 1980～2010 年、指定日付は 1980-01-01 00:00:00）。あとでファイルを編集、移動、コピーなどすると、日付が変わることがある点に注意してください。</translation>
    </message>
    <message>
        <source>Move erroneous files</source>
        <translation>エラーになったファイルを移動</translation>
    </message>
    <message>
        <source>If there was an error and the file could not be processed (as indicated by the logs), this allows you to move the original file to a folder or delete it. Note that if you choose to move the file to a folder, and another file with the same name already exists, the file will not be moved. Note: This does not apply to warnings, only errors. Files with warnings will still be processed, but may be visible in the logs.</source>
        <translation>エラーが発生してファイルを処理できなかった場合（ログに記録されます）、元のファイルをフォルダーに移動したり削除したりできます。フォルダーへの移動を選んだとき、そこに同じ名前のファイルがすでにあると、ファイルは移動されません。注意: これはエラーだけが対象で、警告は対象外です。警告のあるファイルも処理されますが、ログに表示されることがあります。</translation>
    </message>
    <message>
        <source>GeoTIFF</source>
        <translation>GeoTIFF</translation>
    </message>
    <message>
        <source>GeoLocation data is used to store information about the location where the photo was taken. GeoTIFF is used by TIFF files or image formats based on the TIFF file format.</source>
        <translation>位置情報（GeoLocation）には、写真を撮影した場所の情報が記録されます。GeoTIFF は TIFF ファイルや、TIFF ファイル形式をもとにした画像形式で使われます。</translation>
    </message>
    <message>
        <source>Adobe APP14</source>
        <translation>Adobe APP14</translation>
    </message>
    <message>
        <source>This tag is present in JPEG files and contains encoding information. If removed, the image apperance may be altered. Because of this it is not recommended to remove. It contains no personal information, but does indicate that an Adobe product has been used.</source>
        <translation>このタグは JPEG ファイルにあり、エンコードの情報を含んでいます。削除すると画像の見た目が変わることがあるため、削除はお勧めしません。個人情報は含みませんが、Adobe の製品が使われたことはわかります。</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>画像を追加</translation>
    </message>
    <message>
        <source>Add Images from Folder</source>
        <translation>フォルダーから画像を追加</translation>
    </message>
    <message>
        <source>Same as above, but you choose a folder and the program will add all images found in this folder and its sub-folders.</source>
        <translation>上と同じですが、フォルダーを選ぶと、そのフォルダーとサブフォルダーにあるすべての画像を追加します。</translation>
    </message>
    <message>
        <source>Keep image orientation</source>
        <translation>画像の向きを保持</translation>
    </message>
    <message>
        <source>A photo taken with the camera turned is stored on its side, with a tag (Orientation) that tells viewers to turn it upright. Removing all metadata removes that tag too, and the photo then appears on its side. When this is ticked, the Orientation tag is written back into the cleaned file, and nothing else is kept.</source>
        <translation>カメラを傾けて撮った写真は横倒しのまま保存され、ビューアーに正しい向きへ回転させるためのタグ（Orientation）が付きます。メタデータをすべて削除するとこのタグも消え、写真は横倒しで表示されます。これをオンにすると、クリーニングしたファイルに Orientation タグだけを書き戻し、それ以外は何も残しません。</translation>
    </message>
    <message>
        <source>Clear the file list</source>
        <translation>ファイル一覧をクリア</translation>
    </message>
    <message>
        <source>Remove selected files</source>
        <translation>選択したファイルを一覧から削除</translation>
    </message>
    <message>
        <source>Browse for a folder to put the cleaned images in...</source>
        <translation>クリーニングした画像を保存するフォルダーを選択...</translation>
    </message>
    <message>
        <source>Remove Tiff IFD0 data</source>
        <translation>Tiff IFD0 のデータを削除する</translation>
    </message>
    <message>
        <source>Tiff images can contain information in the first data chunk (IFD0), separate from other tags. This applies to TIFF files as well as image types based on the TIFF file format: ARQ, ARW, CR2, DNG, ERF, EXIF, FFF, HDP, WDP, JXR, IIQ, MEF, MOS, NEF, NRW, ORF, ORI, PEF, RW2, RWL, SR2 &amp; SRW.</source>
        <translation>Tiff 画像は、最初のデータブロック（IFD0）に、ほかのタグとは別に情報を持つことがあります。これは TIFF ファイルと、TIFF ファイル形式をもとにした次の画像形式に当てはまります: ARQ, ARW, CR2, DNG, ERF, EXIF, FFF, HDP, WDP, JXR, IIQ, MEF, MOS, NEF, NRW, ORF, ORI, PEF, RW2, RWL, SR2 &amp; SRW。</translation>
    </message>
    <message>
        <source>Click here to add images, or drag and drop them onto the file list to the right.<byte value="xd"/>
<byte value="xd"/>
This program is primarily designed to work on JPEG images, but also works with other file formats, including: ARQ, ARW, CR2, CR3, CRW, CIFF, CS1, DCP, DNG, EPS, EPSF, FFF, FLIF, IND, INSP, ERF, HDP, HEIC, HEIF, WDP, JP2, JPX, JPEG, JXL, MEF, MIE, MOS, MPO, MRW, NEF, NRW, ORF, ORI, PEF, PS, PSB, RAF, RAW, RW2, RWL, SR2, SRW, THM, TIFF, VRD, X3F, WebP, AVIF, GIF &amp; APNG.<byte value="xd"/>
<byte value="xd"/>
Videos (MP4, MOV, M4V, 3GP &amp; 3G2) are cleaned of their metadata (GPS, dates, device, XMP), not re-encoded: the picture and sound stay exactly as they are.</source>
        <translation>ここをクリックして画像を追加するか、右側のファイルリストに画像をドラッグ＆ドロップしてください。<byte value="xd"/>
<byte value="xd"/>
このプログラムは主に JPEG 画像を対象としていますが、ほかのファイル形式にも対応しています。対応形式: ARQ, ARW, CR2, CR3, CRW, CIFF, CS1, DCP, DNG, EPS, EPSF, FFF, FLIF, IND, INSP, ERF, HDP, HEIC, HEIF, WDP, JP2, JPX, JPEG, JXL, MEF, MIE, MOS, MPO, MRW, NEF, NRW, ORF, ORI, PEF, PS, PSB, RAF, RAW, RW2, RWL, SR2, SRW, THM, TIFF, VRD, X3F, WebP, AVIF, GIF &amp; APNG。<byte value="xd"/>
<byte value="xd"/>
動画（MP4, MOV, M4V, 3GP &amp; 3G2）は、再エンコードせずにメタデータ（GPS、日付、機器、XMP）だけを削除します。映像と音声はまったく変わりません。</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>the recycle bin refused it</source>
        <translation>ごみ箱に受け付けられませんでした</translation>
    </message>
    <message>
        <source>no home folder to keep a trash in</source>
        <translation>ごみ箱を置くホームフォルダーがありません</translation>
    </message>
    <message>
        <source>the trash folder %1 cannot be used</source>
        <translation>ごみ箱フォルダー %1 を使用できません</translation>
    </message>
    <message>
        <source>no free name in the trash %1</source>
        <translation>ごみ箱 %1 に空いている名前がありません</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <source>Welcome to Pelaro!</source>
        <translation>Pelaro へようこそ！</translation>
    </message>
    <message>
        <source>This program deletes metadata tags and thumbnails from inside image files. This helps to protect your online privacy, as well as saving disk space. Click &apos;next&apos; to begin.</source>
        <translation>このプログラムは、画像ファイルの中からメタデータのタグとサムネイルを削除します。オンラインでのプライバシーを守るのに役立ち、ディスク容量の節約にもなります。「次へ」をクリックして始めてください。</translation>
    </message>
    <message>
        <source>Homepage:</source>
        <translation>ホームページ:</translation>
    </message>
</context>
<context>
    <name>WhatIsLeft</name>
    <message>
        <source>%1 tags in %2</source>
        <translation>%2 に %1 個のタグ</translation>
    </message>
    <message>
        <source>kept by your choice</source>
        <translation>選択により保持</translation>
    </message>
    <message>
        <source>could not be removed (%1)</source>
        <translation>削除できませんでした（%1）</translation>
    </message>
    <message>
        <source>an attribute the file system keeps beside the file, not image metadata</source>
        <translation>ファイルシステムがファイルとは別に保持している属性で、画像のメタデータではありません</translation>
    </message>
    <message>
        <source>part of the RAW format</source>
        <translation>RAW 形式の一部</translation>
    </message>
    <message>
        <source>part of the TIFF structure</source>
        <translation>TIFF 構造の一部</translation>
    </message>
    <message>
        <source>ExifTool left it in the file although its category was ticked</source>
        <translation>カテゴリーにチェックが入っていたのに、ExifTool がファイルに残しました</translation>
    </message>
    <message>
        <source>1 file still holds identifying metadata.</source>
        <translation>1 個のファイルに、個人を特定できるメタデータがまだ残っています。</translation>
    </message>
    <message>
        <source>%1 files still hold identifying metadata.</source>
        <translation>%1 個のファイルに、個人を特定できるメタデータがまだ残っています。</translation>
    </message>
    <message>
        <source>All cleaned files are free of identifying metadata.</source>
        <translation>クリーニングしたファイルすべてに、個人を特定できるメタデータは残っていません。</translation>
    </message>
    <message>
        <source>No file that could be checked holds identifying metadata.</source>
        <translation>確認できたファイルには、個人を特定できるメタデータは残っていません。</translation>
    </message>
    <message>
        <source>1 file could not be checked.</source>
        <translation>1 個のファイルを確認できませんでした。</translation>
    </message>
    <message>
        <source>%1 files could not be checked.</source>
        <translation>%1 個のファイルを確認できませんでした。</translation>
    </message>
    <message>
        <source>could not be checked: %1</source>
        <translation>確認できませんでした: %1</translation>
    </message>
    <message>
        <source>1 file holds nothing identifying.</source>
        <translation>1 個のファイルには、個人を特定できるものは含まれていません。</translation>
    </message>
    <message>
        <source>%1 files hold nothing identifying.</source>
        <translation>%1 個のファイルには、個人を特定できるものは含まれていません。</translation>
    </message>
    <message>
        <source>comment</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source>content credentials</source>
        <translation>コンテンツ認証情報</translation>
    </message>
    <message>
        <source>date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>device</source>
        <translation>機器</translation>
    </message>
    <message>
        <source>download origin</source>
        <translation>ダウンロード元</translation>
    </message>
    <message>
        <source>edit history</source>
        <translation>編集履歴</translation>
    </message>
    <message>
        <source>embedded image</source>
        <translation>埋め込み画像</translation>
    </message>
    <message>
        <source>generator text</source>
        <translation>生成元テキスト</translation>
    </message>
    <message>
        <source>identifier</source>
        <translation>識別子</translation>
    </message>
    <message>
        <source>location</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>person</source>
        <translation>人物</translation>
    </message>
    <message>
        <source>trailing data</source>
        <translation>末尾データ</translation>
    </message>
    <message>
        <source>ExifTool cannot remove it from this kind of file</source>
        <translation>ExifTool はこの種類のファイルからこれを削除できません</translation>
    </message>
    <message>
        <source>ExifTool %1 or newer removes it</source>
        <translation>ExifTool %1 以降なら削除できます</translation>
    </message>
    <message>
        <source>ExifTool %1 or newer removes it; this is %2</source>
        <translation>ExifTool %1 以降なら削除できます（現在は %2）</translation>
    </message>
    <message>
        <source>1 file keeps data you chose to keep.</source>
        <translation>1 個のファイルに、保持を選んだデータが残っています。</translation>
    </message>
    <message>
        <source>%1 files keep data you chose to keep.</source>
        <translation>%1 個のファイルに、保持を選んだデータが残っています。</translation>
    </message>
    <message>
        <source>1 file holds data that could not be removed.</source>
        <translation>1 個のファイルに、削除できなかったデータが残っています。</translation>
    </message>
    <message>
        <source>%1 files hold data that could not be removed.</source>
        <translation>%1 個のファイルに、削除できなかったデータが残っています。</translation>
    </message>
    <message>
        <source>The check was stopped before 1 file was read.</source>
        <translation>1 個のファイルを読み取る前に確認が停止されました。</translation>
    </message>
    <message>
        <source>The check was stopped before %1 files were read.</source>
        <translation>%1 個のファイルを読み取る前に確認が停止されました。</translation>
    </message>
    <message>
        <source>part of the video&apos;s structure</source>
        <translation>動画の構造の一部</translation>
    </message>
    <message>
        <source>cleaning removes it</source>
        <translation>クリーニングで削除されます</translation>
    </message>
    <message>
        <source>part of the Photoshop file&apos;s structure</source>
        <translation>Photoshop ファイルの構造の一部</translation>
    </message>
    <message>
        <source>ExifTool cannot remove a segment inside the image data</source>
        <translation>ExifTool は画像データ内のセグメントを削除できません</translation>
    </message>
    <message>
        <source>metadata inside the image data</source>
        <translation>画像データ内のメタデータ</translation>
    </message>
    <message>
        <source>the file name holds a date</source>
        <translation>ファイル名に日付が含まれています</translation>
    </message>
</context>
<context>
    <name>WhatIsLeftCheck</name>
    <message>
        <source>ExifTool gave no information about this file</source>
        <translation>ExifTool からこのファイルの情報が得られませんでした</translation>
    </message>
    <message>
        <source>ExifTool&apos;s answer could not be read (%1)</source>
        <translation>ExifTool の応答を読み取れませんでした（%1）</translation>
    </message>
    <message>
        <source>ExifTool ended abnormally while reading this file</source>
        <translation>このファイルの読み取り中に ExifTool が異常終了しました</translation>
    </message>
    <message>
        <source>ExifTool made no progress on this file for too long and was stopped</source>
        <translation>ExifTool がこのファイルの処理で長時間進まなかったため、停止しました</translation>
    </message>
    <message>
        <source>ExifTool could not be started (%1)</source>
        <translation>ExifTool を起動できませんでした（%1）</translation>
    </message>
    <message>
        <source>The check was not sent to ExifTool (%1)</source>
        <translation>確認を ExifTool に送信しませんでした（%1）</translation>
    </message>
    <message>
        <source>it is not a regular file (a FIFO, a device or a socket)</source>
        <translation>通常のファイルではありません（FIFO、デバイス、またはソケット）</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>The settings could not be saved (%1). The settings saved before are kept.</source>
        <translation>設定を保存できませんでした（%1）。以前に保存した設定はそのまま残ります。</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>次へ(&amp;N) &gt;</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Start &gt;</source>
        <translation>開始(&amp;S) &gt;</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>Choose Image Files</source>
        <translation>画像ファイルの選択</translation>
    </message>
    <message>
        <source>Add the images you want to clean. When you are ready, click &apos;next&apos; to continue to the output page.</source>
        <translation>クリーニングする画像を追加してください。準備ができたら「次へ」をクリックして出力のページに進みます。</translation>
    </message>
    <message>
        <source>Options (1/3)</source>
        <translation>オプション (1/3)</translation>
    </message>
    <message>
        <source>Decide where and how to save the cleaned files. Click &apos;next&apos; to continue to the second options page.</source>
        <translation>クリーニングしたファイルをどこにどう保存するかを決めます。「次へ」をクリックすると 2 つ目のオプションページに進みます。</translation>
    </message>
    <message>
        <source>Options (2/3)</source>
        <translation>オプション (2/3)</translation>
    </message>
    <message>
        <source>Decide which metadata tags you want to remove.</source>
        <translation>削除するメタデータのタグを選びます。</translation>
    </message>
    <message>
        <source>Options (3/3)</source>
        <translation>オプション (3/3)</translation>
    </message>
    <message>
        <source>Set additional options and processing rules.</source>
        <translation>追加のオプションと処理のルールを設定します。</translation>
    </message>
    <message>
        <source>Ready to Start</source>
        <translation>開始の準備完了</translation>
    </message>
    <message>
        <source>The wizard has now collected enough information to begin processing the images!</source>
        <translation>ウィザードは画像の処理を始めるのに必要な情報をすべて集めました！</translation>
    </message>
    <message>
        <source>Cleaning Images</source>
        <translation>画像のクリーニング</translation>
    </message>
    <message>
        <source>Please wait while the images are being processed...</source>
        <translation>画像を処理しています。しばらくお待ちください...</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>The wizard has finished cleaning the images! Press the exit button to quit, or the back button to process more files.</source>
        <translation>ウィザードは画像のクリーニングを終えました！「終了」を押すと終了し、「戻る」を押すと別のファイルを処理できます。</translation>
    </message>
    <message>
        <source>Error %1: %2</source>
        <translation>エラー %1: %2</translation>
    </message>
    <message>
        <source>No images are listed.</source>
        <translation>画像が 1 つも一覧にありません。</translation>
    </message>
    <message>
        <source>The output folder, prefix or suffix is empty.</source>
        <translation>出力フォルダー、接頭辞、接尾辞のいずれかが空です。</translation>
    </message>
    <message>
        <source>No kind of metadata is chosen for removal.</source>
        <translation>削除するメタデータの種類が選ばれていません。</translation>
    </message>
    <message>
        <source>Problem Log</source>
        <translation>問題ログ</translation>
    </message>
    <message>
        <source>What Is Left</source>
        <translation>残っているもの</translation>
    </message>
    <message>
        <source>Do you want to close Pelaro?</source>
        <translation>Pelaro を閉じますか？</translation>
    </message>
    <message>
        <source>The desktop has no program to open this folder:

%1

Copy its path to the clipboard?</source>
        <translation>デスクトップには、このフォルダーを開くプログラムがありません:

%1

パスをクリップボードにコピーしますか？</translation>
    </message>
</context>
<context>
    <name>frmReport</name>
    <message>
        <source>Metadata Viewer - %1</source>
        <translation>メタデータビューアー - %1</translation>
    </message>
</context>
<context>
    <name>pelaro-cli</name>
    <message>
        <source>The output exists already and was kept (--yes replaces it)</source>
        <translation>出力がすでに存在するため、そのまま残しました（--yes で置き換えます）</translation>
    </message>
    <message>
        <source>Listed more than once, cleaned once</source>
        <translation>複数回指定されています。クリーニングは 1 回だけ行いました</translation>
    </message>
    <message>
        <source>Not started: the run was interrupted</source>
        <translation>開始していません: 実行が中断されました</translation>
    </message>
    <message>
        <source>Interrupted before anything was cleaned.</source>
        <translation>何もクリーニングしないうちに中断されました。</translation>
    </message>
    <message>
        <source>Stopping: no new file is started; the files in hand are being finished.</source>
        <translation>停止しています: 新しいファイルは開始せず、処理中のファイルを最後まで処理しています。</translation>
    </message>
    <message>
        <source>The output exists already and would be kept (--yes replaces it)</source>
        <translation>出力がすでに存在するため、そのまま残します（--yes で置き換えます）</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (exists; kept without --yes)</source>
        <translation>%1 -&gt; %2（既存。--yes なしのため残します）</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (replaces the existing file)</source>
        <translation>%1 -&gt; %2（既存のファイルを置き換えます）</translation>
    </message>
    <message>
        <source>Dry run, nothing was written. Files to clean: %1.</source>
        <translation>試行のみで、何も書き込んでいません。クリーニングするファイル: %1。</translation>
    </message>
    <message>
        <source>%1 still holds identifying metadata: %2</source>
        <translation>%1 には個人を特定できるメタデータがまだ残っています: %2</translation>
    </message>
    <message>
        <source>not cleaned: %1: %2</source>
        <translation>クリーニングしませんでした: %1: %2</translation>
    </message>
    <message>
        <source>kept: %1 exists already (--yes replaces it)</source>
        <translation>残しました: %1 はすでに存在します（--yes で置き換えます）</translation>
    </message>
    <message>
        <source>Files cleaned: %1</source>
        <translation>クリーニングしたファイル: %1</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>失敗: %1</translation>
    </message>
    <message>
        <source>skipped: %1</source>
        <translation>スキップ: %1</translation>
    </message>
    <message>
        <source>existing outputs kept: %1</source>
        <translation>残した既存の出力: %1</translation>
    </message>
    <message>
        <source>not started: %1</source>
        <translation>未開始: %1</translation>
    </message>
    <message>
        <source> (%1 s).</source>
        <translation>（%1 秒）。</translation>
    </message>
    <message>
        <source>Cancelled: %1</source>
        <translation>キャンセル: %1</translation>
    </message>
    <message>
        <source>Problem log: %1</source>
        <translation>問題ログ: %1</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>Show Pelaro&apos;s version and the ExifTool it runs, and exit.</source>
        <translation>Pelaro のバージョンと使用する ExifTool を表示して終了します。</translation>
    </message>
    <message>
        <source>Clean the originals in place.</source>
        <translation>元のファイルをその場でクリーニングします。</translation>
    </message>
    <message>
        <source>Write the cleaned copies into DIR (made when missing).</source>
        <translation>クリーニング済みのコピーを DIR に書き込みます（なければ作成します）。</translation>
    </message>
    <message>
        <source>Write each cleaned copy beside its original, named TEXT and the original&apos;s name.</source>
        <translation>クリーニング済みの各コピーを元のファイルと同じ場所に、TEXT に続けて元のファイル名を付けた名前で書き込みます。</translation>
    </message>
    <message>
        <source>Write each cleaned copy beside its original, named the original&apos;s name with TEXT before the extension. The default, with &quot;_cleaned&quot;. At most one of --overwrite, --folder, --prefix and --suffix.</source>
        <translation>クリーニング済みの各コピーを元のファイルと同じ場所に、元のファイル名の拡張子の前に TEXT を入れた名前で書き込みます。既定の動作で、既定値は &quot;_cleaned&quot; です。--overwrite、--folder、--prefix、--suffix のうち指定できるのは 1 つまでです。</translation>
    </message>
    <message>
        <source>The kinds of metadata to remove, comma-separated: all (the default: everything the window&apos;s &quot;All supported&quot; removes), or any of %1, which work as the window&apos;s boxes. For check: what was removed on purpose; the rest counts as kept by choice.</source>
        <translation>削除するメタデータの種類をコンマ区切りで指定します: all（既定値: ウィンドウの「対応しているすべて」が削除するものすべて）、または %1 の任意の組み合わせで、ウィンドウのチェックボックスと同じように働きます。check では、意図して削除したものを表し、それ以外は選択により保持したものとみなします。</translation>
    </message>
    <message>
        <source>Do not clean a file about which ExifTool has a minor warning.</source>
        <translation>ExifTool が軽微な警告を出すファイルはクリーニングしません。</translation>
    </message>
    <message>
        <source>Give each cleaned file a random date (random), or the date WHEN, &quot;YYYY-MM-DD HH:MM:SS&quot; (years 1980 to 2100).</source>
        <translation>クリーニングした各ファイルにランダムな日付（random）、または日付 WHEN（&quot;YYYY-MM-DD HH:MM:SS&quot;、1980～2100 年）を設定します。</translation>
    </message>
    <message>
        <source>Move the originals ExifTool could not read to the trash (trash) or into DIR (write ./trash for a folder of that name).</source>
        <translation>ExifTool が読み取れなかった元のファイルを、ごみ箱（trash）または DIR に移動します（その名前のフォルダーには ./trash と書きます）。</translation>
    </message>
    <message>
        <source>Write a photo&apos;s orientation back after removing Exif, so it stays upright (the default).</source>
        <translation>Exif の削除後に写真の向きを書き戻し、正しい向きのまま保ちます（既定）。</translation>
    </message>
    <message>
        <source>Remove the orientation with the rest of Exif.</source>
        <translation>向きの情報も Exif の残りと一緒に削除します。</translation>
    </message>
    <message>
        <source>Start from the window&apos;s stored settings instead of its first-run options (settings.ini beside pelaro-cli when a PORTABLE file is there, otherwise the user&apos;s settings). Options given as well override them.</source>
        <translation>最初の起動時のオプションではなく、ウィンドウの保存済みの設定から始めます（PORTABLE ファイルがあれば pelaro-cli と同じ場所の settings.ini、なければユーザーの設定）。同時に指定したオプションが優先されます。</translation>
    </message>
    <message>
        <source>Run N ExifTool processes side by side (default: one per processor core).</source>
        <translation>ExifTool のプロセスを N 個並列に実行します（既定値: プロセッサーのコア 1 つにつき 1 個）。</translation>
    </message>
    <message>
        <source>Also take the paths listed in FILE, one a line (- reads standard input).</source>
        <translation>FILE に 1 行に 1 つずつ書かれたパスも対象にします（- で標準入力から読み込みます）。</translation>
    </message>
    <message>
        <source>The --files-from list separates its paths with NUL characters.</source>
        <translation>--files-from のリストのパスを NUL 文字で区切ります。</translation>
    </message>
    <message>
        <source>Print each input and the output it would get; write nothing.</source>
        <translation>各入力と、それが得る出力を表示するだけで、何も書き込みません。</translation>
    </message>
    <message>
        <source>Replace cleaned copies that exist already. Without it they are kept and reported as declined; pelaro-cli never asks.</source>
        <translation>すでにあるクリーニング済みのコピーを置き換えます。指定しないと既存のコピーは残され、declined として報告されます。pelaro-cli が確認を求めることはありません。</translation>
    </message>
    <message>
        <source>Print JSON Lines on standard output: one object per file, then a summary object (show: ExifTool&apos;s JSON).</source>
        <translation>標準出力に JSON Lines を出力します: ファイルごとに 1 つのオブジェクト、最後に集計のオブジェクト（show では ExifTool の JSON）。</translation>
    </message>
    <message>
        <source>No progress bar and no summary (check: no report; the exit code tells).</source>
        <translation>進行状況バーも集計も表示しません（check ではレポートを出さず、終了コードで結果を示します）。</translation>
    </message>
    <message>
        <source>Files and folders.</source>
        <translation>ファイルとフォルダー。</translation>
    </message>
    <message>
        <source>--remove needs at least one kind of metadata</source>
        <translation>--remove には少なくとも 1 つのメタデータの種類が必要です</translation>
    </message>
    <message>
        <source>--remove: &quot;all&quot; cannot be combined with other kinds; list them one by one</source>
        <translation>--remove: &quot;all&quot; は他の種類と組み合わせられません。1 つずつ列挙してください</translation>
    </message>
    <message>
        <source>--remove: &quot;%1&quot; is no kind of metadata; use all or any of %2</source>
        <translation>--remove: &quot;%1&quot; はメタデータの種類ではありません。all、または %2 の任意の組み合わせを使ってください</translation>
    </message>
    <message>
        <source>--reset-dates: &quot;%1&quot; is neither random nor a date in the form &quot;YYYY-MM-DD HH:MM:SS&quot;</source>
        <translation>--reset-dates: &quot;%1&quot; は random でも &quot;YYYY-MM-DD HH:MM:SS&quot; 形式の日付でもありません</translation>
    </message>
    <message>
        <source>--reset-dates: &quot;%1&quot; is not a date of the calendar</source>
        <translation>--reset-dates: &quot;%1&quot; は暦の上に存在しない日付です</translation>
    </message>
    <message>
        <source>--reset-dates: the year must be from %1 to %2</source>
        <translation>--reset-dates: 年は %1 から %2 までにしてください</translation>
    </message>
    <message>
        <source>no kind of metadata is chosen for removal</source>
        <translation>削除するメタデータの種類が選ばれていません</translation>
    </message>
    <message>
        <source>the output folder is empty</source>
        <translation>出力フォルダーが空です</translation>
    </message>
    <message>
        <source>the prefix is empty</source>
        <translation>接頭辞が空です</translation>
    </message>
    <message>
        <source>the suffix is empty</source>
        <translation>接尾辞が空です</translation>
    </message>
    <message>
        <source>choose one of --overwrite, --folder, --prefix and --suffix, not %1</source>
        <translation>--overwrite、--folder、--prefix、--suffix のうち 1 つだけを選んでください（%1 ではなく）</translation>
    </message>
    <message>
        <source>--folder needs a folder</source>
        <translation>--folder にはフォルダーが必要です</translation>
    </message>
    <message>
        <source>--folder: %1 is not a folder</source>
        <translation>--folder: %1 はフォルダーではありません</translation>
    </message>
    <message>
        <source>--on-fail needs trash or a folder</source>
        <translation>--on-fail には trash またはフォルダーが必要です</translation>
    </message>
    <message>
        <source>--keep-orientation and --no-keep-orientation contradict each other</source>
        <translation>--keep-orientation と --no-keep-orientation は互いに矛盾します</translation>
    </message>
    <message>
        <source>%1 does not apply to %2</source>
        <translation>%1 は %2 には使えません</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 が複数回指定されています</translation>
    </message>
    <message>
        <source>an empty path was given</source>
        <translation>空のパスが指定されました</translation>
    </message>
    <message>
        <source>show takes exactly one file</source>
        <translation>show に指定できるファイルはちょうど 1 つです</translation>
    </message>
    <message>
        <source>--files-from needs a file, or - for standard input</source>
        <translation>--files-from にはファイル、または標準入力を表す - が必要です</translation>
    </message>
    <message>
        <source>--null applies only with --files-from</source>
        <translation>--null は --files-from と一緒にのみ使えます</translation>
    </message>
    <message>
        <source>no files or folders given</source>
        <translation>ファイルもフォルダーも指定されていません</translation>
    </message>
    <message>
        <source>--jobs takes a number from 1 to %1, not &quot;%2&quot;</source>
        <translation>--jobs には 1 から %1 までの数を指定してください（&quot;%2&quot; ではなく）</translation>
    </message>
    <message>
        <source>
Output:
  clean prints the path of each cleaned copy on standard output, one a line; with
  --dry-run, &quot;INPUT -&gt; OUTPUT&quot; for each file instead. Problems, the progress bar (on
  a terminal) and the summary go to standard error. With --json, standard output holds
  one object per file (&quot;type&quot;: &quot;file&quot;, input, output, status: cleaned, failed,
  skipped, declined, duplicate or cancelled, error, findings) and a last object with
  &quot;type&quot;: &quot;summary&quot;.

Exit codes:
  0    every file was cleaned (an existing output kept without --yes counts as done);
       check: nothing identifying was found
  1    some files failed or were skipped; show: the file could not be read; check:
       identifying metadata was found, or a file could not be checked
  2    usage error, ExifTool missing or too old, or a run that could not start
  130  interrupted (Ctrl-C, SIGINT or SIGTERM): no new file was started and the files
       in hand were finished

Environment:
  PELARO_EXIFTOOL  the ExifTool program to run; otherwise exiftool beside pelaro-cli,
                   then on the PATH
</source>
        <translation>
出力:
  clean は、クリーニング済みの各コピーのパスを 1 行に 1 つずつ標準出力に書き出します。
  --dry-run のときは代わりに各ファイルについて &quot;INPUT -&gt; OUTPUT&quot; を書き出します。
  問題、進行状況バー（端末の場合）、集計は標準エラー出力に出ます。--json のときは、
  標準出力にファイルごとに 1 つのオブジェクト（&quot;type&quot;: &quot;file&quot;, input, output, status:
  cleaned, failed, skipped, declined, duplicate, cancelled のいずれか, error, findings）
  と、最後に &quot;type&quot;: &quot;summary&quot; のオブジェクトが入ります。

終了コード:
  0    すべてのファイルをクリーニングした（--yes なしで残した既存の出力も完了と
       みなす）。check: 個人を特定できるものは見つからなかった
  1    一部のファイルが失敗またはスキップされた。show: ファイルを読み取れなかった。
       check: 個人を特定できるメタデータが見つかった、または確認できないファイルが
       あった
  2    使い方の誤り、ExifTool がないか古すぎる、または実行を開始できなかった
  130  中断された（Ctrl-C、SIGINT、SIGTERM）: 新しいファイルは開始せず、処理中の
       ファイルは最後まで処理した

環境変数:
  PELARO_EXIFTOOL  実行する ExifTool のプログラム。なければ pelaro-cli と同じ場所の
                   exiftool、次に PATH 上のもの
</translation>
    </message>
    <message>
        <source>PELARO_EXIFTOOL names %1, which is no program that can be run</source>
        <translation>PELARO_EXIFTOOL が指す %1 は実行できるプログラムではありません</translation>
    </message>
    <message>
        <source>ExifTool at %1 could not be run: %2</source>
        <translation>%1 にある ExifTool を実行できませんでした: %2</translation>
    </message>
    <message>
        <source>--files-from: %1 cannot be read (%2)</source>
        <translation>--files-from: %1 を読み取れません（%2）</translation>
    </message>
    <message>
        <source>Not a supported image type, not cleaned</source>
        <translation>対応している画像形式ではないため、クリーニングしませんでした</translation>
    </message>
    <message>
        <source>Try &quot;pelaro-cli --help&quot; for more information.</source>
        <translation>詳しくは「pelaro-cli --help」を実行してください。</translation>
    </message>
    <message>
        <source>%1 is a folder; show takes one file</source>
        <translation>%1 はフォルダーです。show にはファイルを 1 つ指定します</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 を読み取れませんでした: %2</translation>
    </message>
    <message>
        <source>Pelaro %1 (pelaro-cli)</source>
        <translation>Pelaro %1 (pelaro-cli)</translation>
    </message>
    <message>
        <source>ExifTool: none (%1)</source>
        <translation>ExifTool: なし（%1）</translation>
    </message>
    <message>
        <source>ExifTool: %1</source>
        <translation>ExifTool: %1</translation>
    </message>
    <message>
        <source>ExifTool %1 at %2</source>
        <translation>%2 にある ExifTool %1</translation>
    </message>
    <message>
        <source> (too old: Pelaro runs ExifTool %1 or newer)</source>
        <translation>（古すぎます: Pelaro には ExifTool %1 以降が必要です）</translation>
    </message>
    <message>
        <source>note: %1 (%2 takes them)</source>
        <translation>注意: %1（%2 を指定すると含めます）</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>警告: %1</translation>
    </message>
    <message>
        <source>%1 is a link: the file it leads to was cleaned</source>
        <translation>%1 はリンクです: リンク先のファイルをクリーニングしました</translation>
    </message>
    <message>
        <source>watch: write the cleaned copies into DIR, as --folder does; files in DIR are never taken as input.</source>
        <translation>watch: --folder と同じく、クリーニング済みのコピーを DIR に書き込みます。DIR 内のファイルが入力として扱われることはありません。</translation>
    </message>
    <message>
        <source>A folder also gives the links to images in it (left out otherwise: a link in a folder may lead anywhere).</source>
        <translation>フォルダー内の画像へのリンクも対象にします（指定しない場合は除外します: フォルダー内のリンクはどこにでもつながりうるため）。</translation>
    </message>
    <message>
        <source>A folder also gives the files whose names are what --prefix or --suffix makes of another image there (left out otherwise: they are earlier cleaned copies).</source>
        <translation>フォルダー内の別の画像に --prefix または --suffix を適用した名前を持つファイルも対象にします（指定しない場合は除外します: 以前のクリーニング済みコピーであるため）。</translation>
    </message>
    <message>
        <source>Removes metadata from images with ExifTool, with the rules and options of the Pelaro window.

Commands:
  clean PATH...   Clean the files, and the images in the folders: a folder adds what the
                  window&apos;s &quot;Add folder&quot; adds (its supported images, sub-folders too,
                  hidden files left out). A file named here that is not a supported image
                  type is reported as skipped.
  watch DIR       Clean each supported image that appears in DIR or its sub-folders
                  once it has stopped changing, until stopped (Ctrl-C, SIGTERM).
                  Images there already are cleaned too, unless their cleaned copy
                  exists and is not older (with --overwrite: unless a watch cleaned
                  them and they have not changed since).
  show FILE       Print FILE&apos;s metadata as the window&apos;s viewer shows it.
  check PATH...   Report the identifying metadata the files (and the images in the
                  folders) still hold.

Put -- before paths that begin with &quot;-&quot;.</source>
        <translation>Pelaro のウィンドウと同じルールとオプションで、ExifTool を使って画像からメタデータを削除します。

コマンド:
  clean PATH...   ファイルと、フォルダー内の画像をクリーニングします。フォルダーからは、
                  ウィンドウの「フォルダーから追加」と同じものを追加します（対応して
                  いる画像。サブフォルダーも含み、隠しファイルは除きます）。ここで
                  指定したファイルが対応していない画像形式の場合は、スキップ（skipped）
                  として報告します。
  watch DIR       DIR またはそのサブフォルダーに現れた対応画像を、変化が止まった時点で
                  クリーニングします。停止するまで続けます（Ctrl-C、SIGTERM）。すでに
                  ある画像もクリーニングしますが、クリーニング済みのコピーが存在し、
                  それが古くない場合は除きます（--overwrite のときは、watch が
                  クリーニングしてからその画像が変わっていない場合は除きます）。
  show FILE       FILE のメタデータを、ウィンドウのビューアーと同じ形で出力します。
  check PATH...   ファイル（およびフォルダー内の画像）にまだ残っている、個人を特定
                  できるメタデータを報告します。

&quot;-&quot; で始まるパスの前には -- を置いてください。</translation>
    </message>
    <message>
        <source>clean, watch, show or check.</source>
        <translation>clean、watch、show、check のいずれか。</translation>
    </message>
    <message>
        <source>--reset-dates: %1 does not exist here: the clocks skip that hour for daylight saving time</source>
        <translation>--reset-dates: %1 はこの地域には存在しません: 夏時間のため、時計がその 1 時間を飛ばします</translation>
    </message>
    <message>
        <source>no command given; use clean, watch, show or check</source>
        <translation>コマンドが指定されていません。clean、watch、show、check のいずれかを使ってください</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no command; use clean, watch, show or check</source>
        <translation>「%1」はコマンドではありません。clean、watch、show、check のいずれかを使ってください</translation>
    </message>
    <message>
        <source>watch takes exactly one folder that exists</source>
        <translation>watch には、存在するフォルダーをちょうど 1 つ指定してください</translation>
    </message>
    <message>
        <source>watch: %1 would receive its own outputs; choose another folder</source>
        <translation>watch: %1 は自身の出力を受け取ることになります。別のフォルダーを選んでください</translation>
    </message>
    <message>
        <source>Watching %1; Ctrl-C stops.</source>
        <translation>%1 を監視しています。Ctrl-C で停止します。</translation>
    </message>
    <message>
        <source>watch: %1 cannot be written (%2)</source>
        <translation>watch: %1 に書き込めません（%2）</translation>
    </message>
    <message>
        <source>With --json, give each file&apos;s number of tags before and after cleaning (tagsBefore, tagsAfter); it costs a read of every original.</source>
        <translation>--json と共に、各ファイルのクリーニング前後のタグ数 (tagsBefore、tagsAfter) を出力します。元のファイルをすべて読むため時間がかかります。</translation>
    </message>
    <message>
        <source>--counts applies only with --json</source>
        <translation>--counts は --json と一緒にのみ使えます</translation>
    </message>
    <message>
        <source>Name the cleaned copies: keep the original&apos;s name (keep, the default), number them in the order of the files (counter: photo-0001.jpg ...), or give each a random name (random). The extension stays, --prefix and --suffix still apply, and a new name never replaces an existing file. Not with --overwrite.</source>
        <translation>クリーニングしたコピーの名前を決めます: 元の名前のまま (keep、既定)、ファイルの順に番号を付ける (counter: photo-0001.jpg …)、それぞれにランダムな名前を付ける (random)。拡張子はそのままで、--prefix と --suffix も適用され、新しい名前が既存のファイルを置き換えることはありません。--overwrite とは併用できません。</translation>
    </message>
    <message>
        <source>--rename: &quot;%1&quot; is none of keep, counter and random</source>
        <translation>--rename: &quot;%1&quot; は keep、counter、random のいずれでもありません</translation>
    </message>
    <message>
        <source>--rename names the cleaned copies; it does not apply with --overwrite</source>
        <translation>--rename はクリーニングしたコピーの名前を決めるもので、--overwrite とは併用できません</translation>
    </message>
    <message>
        <source>What becomes of the side files beside each image (same name, ending in .xmp, .aae, .thm, .srt or .c2pa, or the whole name and .xmp): keep them as they are and report what they hold (keep, the default), clean the XMP, THM and SRT ones beside the cleaned image under its output name and leave out AAE and C2PA (clean), or write none beside the copies (leave-out; with --overwrite the same as keep).</source>
        <translation>各画像の隣にあるサイドカーファイル（同じ名前で末尾が .xmp、.aae、.thm、.srt、.c2pa のもの、または名前全体に .xmp を付けたもの）の扱い: そのまま残して含まれる内容を報告する（keep、既定値）、XMP・THM・SRT をクリーニング済み画像の隣に出力名でクリーニングし AAE と C2PA は含めない（clean）、コピーの隣には何も書き出さない（leave-out。--overwrite では keep と同じ）。</translation>
    </message>
    <message>
        <source>--side-files: &quot;%1&quot; is none of keep, clean and leave-out</source>
        <translation>--side-files: 「%1」は keep、clean、leave-out のいずれでもありません</translation>
    </message>
</context>
<context>
    <name>SideFiles</name>
    <message>
        <source>1 position in a subtitle track</source>
        <translation>字幕トラック内の位置 1 件</translation>
    </message>
    <message>
        <source>%1 positions in a subtitle track</source>
        <translation>字幕トラック内の位置 %1 件</translation>
    </message>
    <message>
        <source>cleaning in place leaves it where it is</source>
        <translation>元のファイルをクリーニングする場合はそのまま残ります</translation>
    </message>
    <message>
        <source>never rewritten</source>
        <translation>書き換えません</translation>
    </message>
    <message>
        <source>%1 holds: %2</source>
        <translation>%1 に含まれるもの: %2</translation>
    </message>
    <message>
        <source>Side files kept as they were: %1</source>
        <translation>そのまま残したサイドカーファイル: %1</translation>
    </message>
    <message>
        <source>Side files cleaned: %1</source>
        <translation>クリーニングしたサイドカーファイル: %1</translation>
    </message>
    <message>
        <source>Side files left out: %1</source>
        <translation>含めなかったサイドカーファイル: %1</translation>
    </message>
    <message>
        <source>Side files that could not be cleaned: %1</source>
        <translation>クリーニングできなかったサイドカーファイル: %1</translation>
    </message>
    <message>
        <source>a file of that name is there already and was kept</source>
        <translation>同じ名前のファイルが既にあるため、そのまま残しました</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>読み取れませんでした</translation>
    </message>
    <message>
        <source>its folder&apos;s name holds &quot;%&quot;, which ExifTool cannot be given</source>
        <translation>フォルダー名に「%」が含まれており、ExifTool に渡せません</translation>
    </message>
    <message>
        <source>ExifTool wrote no cleaned copy</source>
        <translation>ExifTool はクリーニング済みのコピーを書き出しませんでした</translation>
    </message>
    <message>
        <source>it was replaced by something else during the run</source>
        <translation>実行中に別のものに置き換えられました</translation>
    </message>
</context>
</TS>
