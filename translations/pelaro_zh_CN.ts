<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AdditionalOptionsPage</name>
    <message>
        <source>Obfuscate File &amp;Dates</source>
        <translation>混淆文件日期(&amp;D)</translation>
    </message>
    <message>
        <source>Generate a &amp;random date</source>
        <translation>生成随机日期(&amp;R)</translation>
    </message>
    <message>
        <source>Set to ne&amp;w date:</source>
        <translation>设为新日期(&amp;W)：</translation>
    </message>
    <message>
        <source>(change)</source>
        <translation>（更改）</translation>
    </message>
    <message>
        <source>If processing &amp;fails, move original file to:</source>
        <translation>处理失败时将原始文件移动到(&amp;F)：</translation>
    </message>
    <message>
        <source>Recycle b&amp;in</source>
        <translation>回收站(&amp;I)</translation>
    </message>
    <message>
        <source>F&amp;older:</source>
        <translation>文件夹(&amp;O)：</translation>
    </message>
    <message>
        <source>&amp;Keep image orientation</source>
        <translation>保持图像方向(&amp;K)</translation>
    </message>
    <message>
        <source>Ignore minor errors and warnings</source>
        <translation>忽略轻微错误和警告</translation>
    </message>
    <message>
        <source>Additional Options</source>
        <translation>附加选项</translation>
    </message>
    <message>
        <source>Select output folder:</source>
        <translation>选择输出文件夹：</translation>
    </message>
    <message>
        <source>Tras&amp;h</source>
        <translation>回收站(&amp;H)</translation>
    </message>
    <message>
        <source>The folder does not exist yet; it is made when a file fails.</source>
        <translation>该文件夹尚不存在；在有文件处理失败时才会创建。</translation>
    </message>
</context>
<context>
    <name>ButtonRow</name>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; 上一步(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>下一步(&amp;N) &gt;</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
</context>
<context>
    <name>CleanedFilesList</name>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>Show &amp;Metadata</source>
        <translation>显示元数据(&amp;M)</translation>
    </message>
    <message>
        <source>Not offered: no longer the file this run cleaned (changed, replaced or removed since):

%1</source>
        <translation>不提供：已不再是本次运行清理过的文件（之后被更改、替换或删除）：

%1</translation>
    </message>
    <message>
        <source>Changed since the run: not offered</source>
        <translation>运行后已更改：不提供</translation>
    </message>
</context>
<context>
    <name>CleaningController</name>
    <message>
        <source>Open problem log...</source>
        <translation>打开问题日志...</translation>
    </message>
    <message>
        <source>Files of this run (double-click one to see its metadata):</source>
        <translation>本次运行的文件（双击可查看其元数据）：</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
</context>
<context>
    <name>CleaningPlan</name>
    <message>
        <source>The file name is not valid UTF-8 and cannot be handed to ExifTool exactly; rename the file, not cleaned</source>
        <translation>文件名不是有效的 UTF-8，无法原样传给 ExifTool；请重命名该文件，未清理</translation>
    </message>
    <message>
        <source>File name holds a line break and cannot be handed to ExifTool, not cleaned</source>
        <translation>文件名包含换行符，无法传给 ExifTool，未清理</translation>
    </message>
    <message>
        <source>File not found, not cleaned</source>
        <translation>找不到文件，未清理</translation>
    </message>
    <message>
        <source>Output would overwrite the original, not cleaned</source>
        <translation>输出会覆盖原始文件，未清理</translation>
    </message>
    <message>
        <source>Output would overwrite another image of this batch, not cleaned</source>
        <translation>输出会覆盖本批中的另一张图像，未清理</translation>
    </message>
    <message>
        <source>holds a folder separator (&quot;/&quot; or &quot;\&quot;)</source>
        <translation>包含文件夹分隔符（“/”或“\”）</translation>
    </message>
    <message>
        <source>is only dots</source>
        <translation>只由点组成</translation>
    </message>
    <message>
        <source>holds a control character</source>
        <translation>包含控制字符</translation>
    </message>
    <message>
        <source>holds &quot;%1&quot;, which file names cannot hold here</source>
        <translation>包含“%1”，此处的文件名中不能含有该字符</translation>
    </message>
    <message>
        <source>holds a line break</source>
        <translation>包含换行符</translation>
    </message>
    <message>
        <source>The prefix &quot;%1&quot; %2; it must be a plain part of a file name.</source>
        <translation>前缀“%1”%2；它必须是文件名中普通的一部分。</translation>
    </message>
    <message>
        <source>The suffix &quot;%1&quot; %2; it must be a plain part of a file name.</source>
        <translation>后缀“%1”%2；它必须是文件名中普通的一部分。</translation>
    </message>
    <message>
        <source>Another image of this batch has the same output name %1; saved as %2</source>
        <translation>本批中的另一张图像具有相同的输出名称 %1；已另存为 %2</translation>
    </message>
    <message>
        <source>Not a regular file (a FIFO or a device), not cleaned</source>
        <translation>不是普通文件（而是 FIFO 或设备），未清理</translation>
    </message>
    <message>
        <source>The link leads to a file of another user, which is not replaced; not cleaned</source>
        <translation>该链接指向另一个用户的文件，不会替换该文件；未清理</translation>
    </message>
</context>
<context>
    <name>CleaningRun</name>
    <message>
        <source>(version unknown)</source>
        <translation>（版本未知）</translation>
    </message>
    <message>
        <source>%1 image processed</source>
        <translation>已处理 %1 张图像</translation>
    </message>
    <message>
        <source>%1 images processed</source>
        <translation>已处理 %1 张图像</translation>
    </message>
    <message>
        <source> (%1 KB saved)</source>
        <translation>（节省了 %1 KB）</translation>
    </message>
    <message>
        <source>
in %1 seconds (%2 sec avg)</source>
        <translation>
用时 %1 秒（平均 %2 秒）</translation>
    </message>
    <message>
        <source>
Cancelled.</source>
        <translation>
已取消。</translation>
    </message>
    <message>
        <source>
1 file could not be cleaned.</source>
        <translation>
有 1 个文件无法清理。</translation>
    </message>
    <message>
        <source>
%1 files could not be cleaned.</source>
        <translation>
有 %1 个文件无法清理。</translation>
    </message>
    <message>
        <source>

Problems were reported. See log for details.</source>
        <translation>

有问题被报告。详情请查看日志。</translation>
    </message>
    <message>
        <source>Internal program error!
</source>
        <translation>内部程序错误！
</translation>
    </message>
    <message>
        <source>Pelaro found no private folder for its work files%1. Set TEMP to a folder you can write to.</source>
        <translation>Pelaro 找不到用于存放工作文件的私有文件夹%1。请将 TEMP 设为一个您可以写入的文件夹。</translation>
    </message>
    <message>
        <source> (%1 is missing)</source>
        <translation>（%1 不存在）</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>正在准备...</translation>
    </message>
    <message>
        <source>Listed more than once, cleaned once</source>
        <translation>被列出多次，只清理一次</translation>
    </message>
    <message>
        <source>Cleaning images...</source>
        <translation>正在清理图像...</translation>
    </message>
    <message>
        <source>No safe place to write the cleaned copy</source>
        <translation>没有可以安全写入清理后副本的位置</translation>
    </message>
    <message>
        <source>ExifTool could not be run: %1</source>
        <translation>无法运行 ExifTool：%1</translation>
    </message>
    <message>
        <source>ExifTool made no progress on this file for too long and was stopped</source>
        <translation>ExifTool 处理此文件时长时间没有进展，已被停止</translation>
    </message>
    <message>
        <source>ExifTool ended abnormally while cleaning this file</source>
        <translation>ExifTool 在清理此文件时异常退出</translation>
    </message>
    <message>
        <source>ExifTool could not clean this file (%1)</source>
        <translation>ExifTool 无法清理此文件（%1）</translation>
    </message>
    <message>
        <source>ExifTool could not be started (%1)</source>
        <translation>无法启动 ExifTool（%1）</translation>
    </message>
    <message>
        <source>The command was refused (%1)</source>
        <translation>命令被拒绝（%1）</translation>
    </message>
    <message>
        <source>ExifTool wrote no cleaned copy</source>
        <translation>ExifTool 没有写出清理后的副本</translation>
    </message>
    <message>
        <source>The cleaned copy could not be moved into place (%1)</source>
        <translation>无法将清理后的副本移到目标位置（%1）</translation>
    </message>
    <message>
        <source>Checking files...</source>
        <translation>正在检查文件...</translation>
    </message>
    <message>
        <source>Obfuscating file dates...</source>
        <translation>正在混淆文件日期...</translation>
    </message>
    <message>
        <source>The file date could not be set</source>
        <translation>无法设置文件日期</translation>
    </message>
    <message>
        <source>Finished!</source>
        <translation>完成！</translation>
    </message>
    <message>
        <source>ExifTool %1 at %2 is too old to be run safely: versions before 12.24 run code hidden in crafted images, and versions before 12.38 run commands hidden in file names. Install ExifTool 12.38 or newer (on Debian and Ubuntu: apt-get install libimage-exiftool-perl; elsewhere from exiftool.org) or put a newer exiftool beside Pelaro (tools/get-exiftool.sh in Pelaro&apos;s sources fetches a current one).</source>
        <translation>位于 %2 的 ExifTool %1 过旧，无法安全运行：12.24 之前的版本会执行藏在特制图像中的代码，12.38 之前的版本会执行藏在文件名中的命令。请安装 ExifTool 12.38 或更新版本（Debian 和 Ubuntu 上：apt-get install libimage-exiftool-perl；其他系统请从 exiftool.org 获取），或将较新的 exiftool 放在 Pelaro 旁边（Pelaro 源代码中的 tools/get-exiftool.sh 可获取最新版本）。</translation>
    </message>
    <message>
        <source>This output file exists already. Do you want to overwrite it?</source>
        <translation>此输出文件已存在。要覆盖它吗？</translation>
    </message>
    <message>
        <source>%1 output files exist already. Do you want to overwrite them?</source>
        <translation>%1 个输出文件已存在。要覆盖它们吗？</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>以及另外 %1 个</translation>
    </message>
    <message>
        <source>No keeps them: their images are not cleaned and stay in the list.</source>
        <translation>选择“否”则保留它们：对应的图像不会被清理，并留在列表中。</translation>
    </message>
    <message>
        <source>cleaned, holds data that could not be removed</source>
        <translation>已清理，含有无法删除的数据</translation>
    </message>
    <message>
        <source>failed, not cleaned</source>
        <translation>失败，未清理</translation>
    </message>
    <message>
        <source>skipped, not cleaned</source>
        <translation>已跳过，未清理</translation>
    </message>
    <message>
        <source>not cleaned, the run was cancelled</source>
        <translation>未清理，运行已被取消</translation>
    </message>
    <message>
        <source>existing output kept, not cleaned</source>
        <translation>保留了已有输出，未清理</translation>
    </message>
    <message>
        <source>cleaned, not checked</source>
        <translation>已清理，未检查</translation>
    </message>
    <message>
        <source>cleaned, keeps data you chose to keep</source>
        <translation>已清理，保留了您选择保留的数据</translation>
    </message>
    <message>
        <source>cleaned, nothing identifying left</source>
        <translation>已清理，不再含有可识别身份的内容</translation>
    </message>
    <message>
        <source>listed twice, cleaned once</source>
        <translation>列出了两次，只清理一次</translation>
    </message>
    <message>
        <source>1 file was not cleaned: its existing output was kept.</source>
        <translation>有 1 个文件未清理：保留了其已有输出。</translation>
    </message>
    <message>
        <source>%1 files were not cleaned: their existing outputs were kept.</source>
        <translation>有 %1 个文件未清理：保留了它们的已有输出。</translation>
    </message>
    <message>
        <source>1 file was not cleaned and is still in the list.</source>
        <translation>有 1 个文件未清理，仍在列表中。</translation>
    </message>
    <message>
        <source>%1 files were not cleaned and are still in the list.</source>
        <translation>有 %1 个文件未清理，仍在列表中。</translation>
    </message>
    <message>
        <source>Stopping the check...</source>
        <translation>正在停止检查...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>正在取消...</translation>
    </message>
    <message>
        <source>Pelaro cannot use a private folder for its work files: %1. Set TEMP to a folder of your own.</source>
        <translation>Pelaro 无法为其工作文件使用私有文件夹：%1。请将 TEMP 设为您自己的文件夹。</translation>
    </message>
    <message>
        <source>the output folder cannot be written to (%1)</source>
        <translation>无法写入输出文件夹（%1）</translation>
    </message>
    <message>
        <source>The original was replaced by something else during the run</source>
        <translation>原始文件在运行期间被替换成了其他内容</translation>
    </message>
    <message>
        <source>The cleaned copy could not be given the original&apos;s permissions (%1)</source>
        <translation>无法为清理后的副本设置原始文件的权限（%1）</translation>
    </message>
    <message>
        <source>Checking the files cleaned before the cancel...</source>
        <translation>正在检查取消之前已清理的文件...</translation>
    </message>
    <message>
        <source>Counting tags...</source>
        <translation>正在统计标签...</translation>
    </message>
    <message>
        <source>The file changed while it was being cleaned</source>
        <translation>文件在清理过程中发生了变化</translation>
    </message>
    <message>
        <source>The private folder the cleaned copy was written into was replaced during the run (%1); the copy was not used</source>
        <translation>写入清理后副本的私有文件夹在运行期间被替换（%1）；未使用该副本</translation>
    </message>
    <message>
        <source>The file could not be read safely in a folder other users may change (%1)</source>
        <translation>无法在其他用户可以更改的文件夹中安全地读取该文件 (%1)</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>已取消。</translation>
    </message>
    <message>
        <source>ExifTool %1 at %2 is too old to be run safely: versions before 12.24 run code hidden in crafted images, and versions before 12.38 run commands hidden in file names. Put ExifTool 12.38 or newer (the Windows executable from exiftool.org, with its exiftool_files folder) beside Pelaro in its place.</source>
        <translation>位于 %2 的 ExifTool %1 过旧，无法安全运行：12.24 之前的版本会执行藏在特制图像中的代码，12.38 之前的版本会执行藏在文件名中的命令。请改为将 ExifTool 12.38 或更新版本（来自 exiftool.org 的 Windows 可执行文件及其 exiftool_files 文件夹）放在 Pelaro 旁边。</translation>
    </message>
    <message>
        <source>Side files...</source>
        <translation>附属文件...</translation>
    </message>
    <message>
        <source>The side file could not be cleaned: %1</source>
        <translation>无法清理附属文件：%1</translation>
    </message>
</context>
<context>
    <name>ConsoleRunner</name>
    <message>
        <source>ExifTool was not found. Pelaro looked for %1 in its own folder (%2) and on the PATH. Install it (on Debian and Ubuntu: apt-get install libimage-exiftool-perl) or put %1 beside Pelaro.</source>
        <translation>找不到 ExifTool。Pelaro 在自身所在的文件夹（%2）和 PATH 中查找了 %1。请安装它（在 Debian 和 Ubuntu 上：apt-get install libimage-exiftool-perl），或将 %1 放在 Pelaro 旁边。</translation>
    </message>
    <message>
        <source>ExifTool was not found. Pelaro looked for %1 in its own folder (%2) and on the PATH. Put %1 (the Windows executable from exiftool.org, with its exiftool_files folder) beside Pelaro.</source>
        <translation>未找到 ExifTool。Pelaro 在其自身文件夹（%2）和 PATH 中查找了 %1。请将 %1（来自 exiftool.org 的 Windows 可执行文件及其 exiftool_files 文件夹）放在 Pelaro 旁边。</translation>
    </message>
</context>
<context>
    <name>ErrorInfo</name>
    <message>
        <source>Out of memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>下标超出范围</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>内部错误</translation>
    </message>
</context>
<context>
    <name>ExecutePage</name>
    <message>
        <source>Processing images, please wait...</source>
        <translation>正在处理图像，请稍候...</translation>
    </message>
    <message>
        <source>%1 of 1 file</source>
        <translation>%1 / 1 个文件</translation>
    </message>
    <message>
        <source>%1 of %2 files</source>
        <translation>%1 / %2 个文件</translation>
    </message>
    <message>
        <source>A few seconds left</source>
        <translation>还剩几秒</translation>
    </message>
    <message>
        <source>About %1 left</source>
        <translation>剩余约 %1</translation>
    </message>
</context>
<context>
    <name>ExifToolCommand</name>
    <message>
        <source>Not sent to ExifTool: argument %1 holds a line break.</source>
        <translation>未发送给 ExifTool：参数 %1 包含换行符。</translation>
    </message>
    <message>
        <source>Not sent to ExifTool: argument %1 (%2) would change how the commands are separated.</source>
        <translation>未发送给 ExifTool：参数 %1（%2）会改变命令之间的分隔方式。</translation>
    </message>
</context>
<context>
    <name>ExifToolErrors</name>
    <message>
        <source>a temporary file of an earlier, interrupted run is in the way</source>
        <translation>先前中断的运行留下的临时文件占用了该位置</translation>
    </message>
    <message>
        <source>a file of the output&apos;s name is in the way</source>
        <translation>已有一个与输出同名的文件占用了该位置</translation>
    </message>
    <message>
        <source>the cleaned copy could not be written (is the disk full?)</source>
        <translation>无法写入清理后的副本（磁盘是否已满？）</translation>
    </message>
    <message>
        <source>the output folder cannot be written to</source>
        <translation>无法写入输出文件夹</translation>
    </message>
    <message>
        <source>the cleaned copy could not replace the original</source>
        <translation>清理后的副本无法替换原始文件</translation>
    </message>
    <message>
        <source>the file could not be opened (was it moved or deleted?)</source>
        <translation>无法打开文件（它是否已被移动或删除？）</translation>
    </message>
    <message>
        <source>ExifTool cannot write this kind of file</source>
        <translation>ExifTool 无法写入此类文件</translation>
    </message>
    <message>
        <source>the file is damaged or is not an image ExifTool can read</source>
        <translation>文件已损坏，或不是 ExifTool 能读取的图像</translation>
    </message>
    <message>
        <source>%1 (ExifTool: %2)</source>
        <translation>%1（ExifTool：%2）</translation>
    </message>
    <message>
        <source>ExifTool reported an error</source>
        <translation>ExifTool 报告了一个错误</translation>
    </message>
    <message>
        <source>ExifTool reported: %1</source>
        <translation>ExifTool 报告：%1</translation>
    </message>
    <message>
        <source>the file is in use by another program, which lets no other program read it</source>
        <translation>该文件正被另一个程序使用，该程序不允许其他程序读取它</translation>
    </message>
</context>
<context>
    <name>ExifToolPool</name>
    <message>
        <source>Cancelled before it was handed to ExifTool.</source>
        <translation>在交给 ExifTool 之前已取消。</translation>
    </message>
</context>
<context>
    <name>ExifToolProcess</name>
    <message>
        <source> while working on %1 (file %2 of %3)</source>
        <translation>在处理 %1 时（第 %2 个文件，共 %3 个）</translation>
    </message>
    <message>
        <source>Could not start ExifTool (%1): %2</source>
        <translation>无法启动 ExifTool（%1）：%2</translation>
    </message>
    <message>
        <source>ExifTool (%1) ended with exit code %2 before the command was done%3.</source>
        <translation>ExifTool（%1）%3未等命令完成就以退出代码 %2 退出。</translation>
    </message>
    <message>
        <source>ExifTool (%1) ended abnormally%2: %3</source>
        <translation>ExifTool（%1）%2异常退出：%3</translation>
    </message>
    <message>
        <source>ExifTool (%1) made no progress for %2 s%3 and was stopped.</source>
        <translation>ExifTool（%1）%3 %2 秒内没有进展，已被停止。</translation>
    </message>
    <message>
        <source>ExifTool (%1) was stopped before the command was done%2, because it was shut down.</source>
        <translation>ExifTool（%1）%2因正在关闭而在命令完成前被停止。</translation>
    </message>
</context>
<context>
    <name>FileAdding</name>
    <message>
        <source>Supported image types (%1);;All files (*.*)</source>
        <translation>支持的图像类型 (%1);;所有文件 (*.*)</translation>
    </message>
    <message>
        <source>Select A Directory</source>
        <translation>选择文件夹</translation>
    </message>
</context>
<context>
    <name>FileOps</name>
    <message>
        <source>Windows error %1</source>
        <translation>Windows 错误 %1</translation>
    </message>
    <message>
        <source>the copy is incomplete</source>
        <translation>副本不完整</translation>
    </message>
    <message>
        <source>no folder given</source>
        <translation>未指定文件夹</translation>
    </message>
    <message>
        <source>cannot create %1</source>
        <translation>无法创建 %1</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>无法创建 %1：%2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>%1 is not a folder (it may be a link somebody planted)</source>
        <translation>%1 不是文件夹（可能是有人放置的链接）</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 属于另一个用户</translation>
    </message>
    <message>
        <source>cannot close %1 to other users: %2</source>
        <translation>无法禁止其他用户访问 %1：%2</translation>
    </message>
    <message>
        <source>cannot set the permissions</source>
        <translation>无法设置权限</translation>
    </message>
    <message>
        <source>it is no regular file (it may be a link put there)</source>
        <translation>它不是普通文件 (可能是放在那里的链接)</translation>
    </message>
    <message>
        <source>the file changed while it was read</source>
        <translation>读取时文件发生了变化</translation>
    </message>
</context>
<context>
    <name>FilesPage</name>
    <message>
        <source>Add &amp;Images</source>
        <translation>添加图像(&amp;I)</translation>
    </message>
    <message>
        <source>Add from &amp;Folder</source>
        <translation>从文件夹添加(&amp;F)</translation>
    </message>
    <message>
        <source>Doubleclick an image to view metadata</source>
        <translation>双击图像可查看元数据</translation>
    </message>
    <message>
        <source>0 images</source>
        <translation>0 张图像</translation>
    </message>
    <message>
        <source>%1 images</source>
        <translation>%1 张图像</translation>
    </message>
    <message>
        <source>Error adding file...</source>
        <translation>添加文件时出错...</translation>
    </message>
    <message>
        <source>Error adding files: Error%1 (%2)</source>
        <translation>添加文件时出错：错误 %1（%2）</translation>
    </message>
    <message>
        <source>Select a folder with images to add:</source>
        <translation>选择一个包含要添加图像的文件夹：</translation>
    </message>
    <message>
        <source>Adding files...</source>
        <translation>正在添加文件...</translation>
    </message>
    <message>
        <source>%1 image</source>
        <translation>%1 张图像</translation>
    </message>
    <message>
        <source>1 tag</source>
        <translation>1 个标签</translation>
    </message>
    <message>
        <source>%1 tags</source>
        <translation>%1 个标签</translation>
    </message>
    <message>
        <source>not an image ExifTool can read</source>
        <translation>不是 ExifTool 能读取的图像</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>tag count, then the note on a dated name</comment>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>the file name holds a date</source>
        <translation>文件名中含有日期</translation>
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
        <translation>完成！</translation>
    </message>
    <message>
        <source>Open log file...</source>
        <translation>打开日志文件...</translation>
    </message>
    <message>
        <source>Show what is left...</source>
        <translation>显示残留的内容...</translation>
    </message>
    <message>
        <source>Click here to open the destination folder...</source>
        <translation>点击此处打开目标文件夹...</translation>
    </message>
    <message>
        <source>The cleaned images are no longer listed: Back starts a new batch.</source>
        <translation>已清理的图像不再列出：“上一步”将开始新的一批。</translation>
    </message>
    <message>
        <source>Back returns to the list, which holds the images still to clean.</source>
        <translation>“上一步”返回列表，其中是仍待清理的图像。</translation>
    </message>
</context>
<context>
    <name>FirstActivation</name>
    <message>
        <source>Because of a bug in Windows 7, your system is using a font set that is too large for your current DPI settings. This may cause Pelaro (and other applications) to look distorted. Although only a visual problem, I recommend you to fix this problem, and will now open a page with help!</source>
        <translation>由于 Windows 7 的一个缺陷，您的系统使用的字体集对于当前的 DPI 设置来说过大。这可能导致 Pelaro（以及其他应用程序）显示变形。虽然这只是显示问题，我仍建议您修复它，现在将为您打开一个帮助页面！</translation>
    </message>
    <message>
        <source>Important Information</source>
        <translation>重要信息</translation>
    </message>
    <message>
        <source>Adding files...</source>
        <translation>正在添加文件...</translation>
    </message>
    <message>
        <source>No files to process...</source>
        <translation>没有要处理的文件...</translation>
    </message>
    <message>
        <source>No files to process in %1</source>
        <translation>%1 中没有要处理的文件</translation>
    </message>
    <message>
        <source>The stored options do not allow a run: %1</source>
        <translation>保存的选项不允许运行：%1</translation>
    </message>
    <message>
        <source>The folder to clean does not exist: %1</source>
        <translation>要清理的文件夹不存在：%1</translation>
    </message>
    <message>
        <source>Interrupted before anything was cleaned.</source>
        <translation>在清理任何内容之前被中断。</translation>
    </message>
    <message>
        <source>Pelaro cannot find these files or folders:

%1</source>
        <translation>Pelaro 找不到以下文件或文件夹：

%1</translation>
    </message>
</context>
<context>
    <name>HeldFolder</name>
    <message>
        <source>not a folder</source>
        <translation>不是文件夹</translation>
    </message>
    <message>
        <source>the folder belongs to another user, who could replace what Pelaro makes in it; choose a folder of your own</source>
        <translation>该文件夹属于其他用户，该用户可以替换 Pelaro 在其中创建的内容；请选择您自己的文件夹</translation>
    </message>
    <message>
        <source>other users may rename what is in the folder (it is writable by others and not sticky); choose a folder of your own</source>
        <translation>其他用户可以重命名该文件夹中的内容（其他用户可写入且未设置粘滞位）；请选择您自己的文件夹</translation>
    </message>
    <message>
        <source>the folder made was replaced at once</source>
        <translation>创建的文件夹立即被替换了</translation>
    </message>
    <message>
        <source>it is no longer the folder Pelaro made</source>
        <translation>它已不是 Pelaro 创建的文件夹</translation>
    </message>
    <message>
        <source>it was replaced by a link or a file</source>
        <translation>它被链接或文件替换了</translation>
    </message>
    <message>
        <source>it was replaced by another folder</source>
        <translation>它被另一个文件夹替换了</translation>
    </message>
    <message>
        <source>its owner or access was changed</source>
        <translation>其所有者或访问权限已被更改</translation>
    </message>
</context>
<context>
    <name>ImageFiles</name>
    <message>
        <source>1 file left out that is a cleaned copy of another image there</source>
        <translation>已略过 1 个文件，它是同一文件夹中另一张图像的清理后副本</translation>
    </message>
    <message>
        <source>%1 files left out that are cleaned copies of other images there</source>
        <translation>已略过 %1 个文件，它们是同一文件夹中其他图像的清理后副本</translation>
    </message>
    <message>
        <source>1 link left out, as a link in a folder may lead anywhere</source>
        <translation>已略过 1 个链接，因为文件夹中的链接可能指向任何位置</translation>
    </message>
    <message>
        <source>%1 links left out, as a link in a folder may lead anywhere</source>
        <translation>已略过 %1 个链接，因为文件夹中的链接可能指向任何位置</translation>
    </message>
</context>
<context>
    <name>InputPins</name>
    <message>
        <source>there is no private work folder</source>
        <translation>没有私有工作文件夹</translation>
    </message>
</context>
<context>
    <name>MetadataPage</name>
    <message>
        <source>&amp;All supported</source>
        <translation>所有支持的(&amp;A)</translation>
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
        <translation>Exif 缩略图(&amp;T)</translation>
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
        <translation>ICC 配置文件(&amp;P)</translation>
    </message>
    <message>
        <source>P&amp;S Tag &amp;&amp; Thumb</source>
        <translation>PS 标签 &amp;&amp; 缩略图(&amp;S)</translation>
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
        <translation>所有其他(&amp;H)</translation>
    </message>
    <message>
        <source>Disclaimer: This program can not guarantee full support for all above tags in image formats other than JPEG. RAW images are especially complicated. You should check the produced images to make sure that undesired metadata has been removed. See the manual for more information.</source>
        <translation>免责声明：对于 JPEG 以外的图像格式，本程序不能保证完全支持上述所有标签。RAW 图像尤其复杂。请检查生成的图像，确保不需要的元数据已被删除。更多信息请参阅手册。</translation>
    </message>
    <message>
        <source>Metadata to remove:</source>
        <translation>要删除的元数据：</translation>
    </message>
    <message>
        <source>Tiff IFD&amp;0</source>
        <translation>Tiff IFD&amp;0</translation>
    </message>
    <message>
        <source>Choose at least one kind of metadata to remove.</source>
        <translation>请至少选择一种要删除的元数据。</translation>
    </message>
</context>
<context>
    <name>MetadataViewer</name>
    <message>
        <source>There was an error reading the file...

%1</source>
        <translation>读取文件时出错...

%1</translation>
    </message>
    <message>
        <source>There was an error reading the file...

%1: %2</source>
        <translation>读取文件时出错...

%1：%2</translation>
    </message>
    <message>
        <source>Changed since this run cleaned it: what follows is not the file the run wrote.</source>
        <translation>本次运行清理后已被更改：以下内容不是本次运行写入的文件。</translation>
    </message>
</context>
<context>
    <name>OutputPage</name>
    <message>
        <source>&amp;Overwrite original</source>
        <translation>覆盖原始文件(&amp;O)</translation>
    </message>
    <message>
        <source>Save cleaned images in this fol&amp;der:</source>
        <translation>将清理后的图像保存到此文件夹(&amp;D)：</translation>
    </message>
    <message>
        <source>Add &amp;prefix:</source>
        <translation>添加前缀(&amp;P)：</translation>
    </message>
    <message>
        <source>Add s&amp;uffix:</source>
        <translation>添加后缀(&amp;U)：</translation>
    </message>
    <message>
        <source>C&amp;reate Folder</source>
        <translation>创建文件夹(&amp;R)</translation>
    </message>
    <message>
        <source>Output Mode:</source>
        <translation>输出模式：</translation>
    </message>
    <message>
        <source>Select output folder:</source>
        <translation>选择输出文件夹：</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>文件夹 %1 不存在。</translation>
    </message>
    <message>
        <source>The prefix %1; it must be a plain part of a file name.</source>
        <translation>前缀%1；它必须是文件名中普通的一部分。</translation>
    </message>
    <message>
        <source>The suffix %1; it must be a plain part of a file name.</source>
        <translation>后缀%1；它必须是文件名中普通的一部分。</translation>
    </message>
    <message>
        <source>Keep the original names</source>
        <translation>保留原始名称</translation>
    </message>
    <message>
        <source>Numbered: photo-0001, photo-0002 ...</source>
        <translation>编号：photo-0001、photo-0002 …</translation>
    </message>
    <message>
        <source>Random names</source>
        <translation>随机名称</translation>
    </message>
    <message>
        <source>Output na&amp;mes:</source>
        <translation>输出文件名(&amp;M)：</translation>
    </message>
    <message>
        <source>Only cleaned copies get new names: the originals keep theirs.</source>
        <translation>只有清理后的副本会获得新名称：原始文件保留其名称。</translation>
    </message>
    <message>
        <source>Keep them as they are</source>
        <translation>保持原样</translation>
    </message>
    <message>
        <source>Clean them too</source>
        <translation>一并清理</translation>
    </message>
    <message>
        <source>Leave them out</source>
        <translation>不包含</translation>
    </message>
    <message>
        <source>Files beside a photo with its name (.xmp, .aae, .thm, .srt, .c2pa) carry its data too.</source>
        <translation>与照片同名并位于其旁边的文件（.xmp、.aae、.thm、.srt、.c2pa）同样带有照片的数据。</translation>
    </message>
    <message>
        <source>Side &amp;files:</source>
        <translation>附属文件(&amp;F)：</translation>
    </message>
</context>
<context>
    <name>ProblemFiles</name>
    <message>
        <source>the folder %1 does not exist and cannot be created</source>
        <translation>文件夹 %1 不存在，且无法创建</translation>
    </message>
    <message>
        <source>%1 is taken in %2</source>
        <translation>%1 在 %2 中已被占用</translation>
    </message>
    <message>
        <source>The failed file could not be moved away (%1)</source>
        <translation>无法移走处理失败的文件（%1）</translation>
    </message>
    <message>
        <source>1 problem file was moved to recycle bin.</source>
        <translation>已将 1 个问题文件移动到回收站。</translation>
    </message>
    <message>
        <source>%1 problem files were moved to recycle bin.</source>
        <translation>已将 %1 个问题文件移动到回收站。</translation>
    </message>
    <message>
        <source>1 problem file was moved to the folder %1.</source>
        <translation>已将 1 个问题文件移动到文件夹 %1。</translation>
    </message>
    <message>
        <source>1 problem file was moved to the trash.</source>
        <translation>已将 1 个问题文件移动到回收站。</translation>
    </message>
    <message>
        <source>%1 problem files were moved to the folder %2.</source>
        <translation>已将 %1 个问题文件移动到文件夹 %2。</translation>
    </message>
    <message>
        <source>%1 problem files were moved to the trash.</source>
        <translation>已将 %1 个问题文件移动到回收站。</translation>
    </message>
</context>
<context>
    <name>ProblemReport</name>
    <message>
        <source>Files that could not be cleaned:</source>
        <translation>无法清理的文件：</translation>
    </message>
    <message>
        <source>Files that were left out:</source>
        <translation>被跳过的文件：</translation>
    </message>
    <message>
        <source>The log of the run:
</source>
        <translation>本次运行的日志：
</translation>
    </message>
    <message>
        <source>(There is no log: the last run reported no problems.)
</source>
        <translation>（没有日志：上次运行没有报告任何问题。）
</translation>
    </message>
</context>
<context>
    <name>RawFiles</name>
    <message>
        <source>1 file is a camera RAW file</source>
        <translation>有 1 个文件是相机 RAW 文件</translation>
    </message>
    <message>
        <source>%1 files are camera RAW files</source>
        <translation>有 %1 个文件是相机 RAW 文件</translation>
    </message>
    <message>
        <source>: removing all metadata or Exif (with the maker notes) can leave RAW files other than DNG unreadable by raw converters, as ExifTool&apos;s documentation warns. Clean copies and keep the originals.</source>
        <translation>：正如 ExifTool 文档所警告的，删除所有元数据或 Exif（连同厂商注释）可能导致 DNG 以外的 RAW 文件无法被 RAW 转换软件读取。请清理副本并保留原始文件。</translation>
    </message>
</context>
<context>
    <name>ReadyPage</name>
    <message>
        <source>Ready to start</source>
        <translation>准备开始</translation>
    </message>
    <message>
        <source>The program has now collected enough information to begin processing the images.</source>
        <translation>程序已收集到足够的信息，可以开始处理图像了。</translation>
    </message>
    <message>
        <source>Press &apos;start&apos; to begin!</source>
        <translation>点击“开始”开始处理！</translation>
    </message>
    <message>
        <source>Skip this &amp;page in the future.</source>
        <translation>以后跳过此页(&amp;P)</translation>
    </message>
</context>
<context>
    <name>ReadySummary</name>
    <message>
        <source>all metadata ExifTool supports</source>
        <translation>ExifTool 支持的所有元数据</translation>
    </message>
    <message>
        <source>Exif</source>
        <translation>Exif</translation>
    </message>
    <message>
        <source>PS Tag &amp; Thumb</source>
        <translation>PS 标签和缩略图</translation>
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
        <translation>所有其他</translation>
    </message>
    <message>
        <source>Exif Thumb</source>
        <translation>Exif 缩略图</translation>
    </message>
    <message>
        <source>XMP</source>
        <translation>XMP</translation>
    </message>
    <message>
        <source>ICC Profile</source>
        <translation>ICC 配置文件</translation>
    </message>
    <message>
        <source>1 image will be cleaned.</source>
        <translation>将清理 1 张图像。</translation>
    </message>
    <message>
        <source>%1 images will be cleaned.</source>
        <translation>将清理 %1 张图像。</translation>
    </message>
    <message>
        <source>The originals will be replaced by their cleaned versions; the metadata removed from them cannot be brought back.</source>
        <translation>原始文件将被清理后的版本替换；从中删除的元数据无法恢复。</translation>
    </message>
    <message>
        <source>The cleaned copies go to the folder %1; the originals stay as they are.</source>
        <translation>清理后的副本将保存到文件夹 %1；原始文件保持不变。</translation>
    </message>
    <message>
        <source>The cleaned copies are saved beside the originals with the prefix &quot;%1&quot;; the originals stay as they are.</source>
        <translation>清理后的副本将以前缀“%1”保存在原始文件旁边；原始文件保持不变。</translation>
    </message>
    <message>
        <source>The cleaned copies are saved beside the originals with the suffix &quot;%1&quot;; the originals stay as they are.</source>
        <translation>清理后的副本将以后缀“%1”保存在原始文件旁边；原始文件保持不变。</translation>
    </message>
    <message>
        <source>The cleaned files get the file date you set.</source>
        <translation>清理后的文件将使用您设置的文件日期。</translation>
    </message>
    <message>
        <source>The cleaned files get random file dates.</source>
        <translation>清理后的文件将使用随机的文件日期。</translation>
    </message>
    <message>
        <source>Originals that cannot be cleaned are moved to the recycle bin.</source>
        <translation>无法清理的原始文件将被移动到回收站。</translation>
    </message>
    <message>
        <source>Originals that cannot be cleaned are moved to %1.</source>
        <translation>无法清理的原始文件将被移动到 %1。</translation>
    </message>
    <message>
        <source>Tiff IFD0</source>
        <translation>Tiff IFD0</translation>
    </message>
    <message>
        <source>Originals that cannot be cleaned are moved to the trash.</source>
        <translation>无法清理的原始文件将被移动到回收站。</translation>
    </message>
    <message>
        <source>To be removed: %1.</source>
        <translation>将删除：%1。</translation>
    </message>
    <message>
        <source>The cleaned files get the file date %1.</source>
        <translation>清理后的文件的文件日期将设为 %1。</translation>
    </message>
    <message>
        <source>The copies are numbered in the order of the list: photo-0001, photo-0002 ...</source>
        <translation>副本按列表顺序编号：photo-0001、photo-0002 …</translation>
    </message>
    <message>
        <source>Each copy gets a random name.</source>
        <translation>每个副本获得一个随机名称。</translation>
    </message>
    <message>
        <source>The images&apos; XMP, THM and SRT side files are cleaned with them; AAE and C2PA are not rewritten.</source>
        <translation>图像的 XMP、THM 和 SRT 附属文件会一并清理；AAE 和 C2PA 不会改写。</translation>
    </message>
    <message>
        <source>No side file is written beside the copies.</source>
        <translation>不会在副本旁写入任何附属文件。</translation>
    </message>
</context>
<context>
    <name>ResetDate</name>
    <message>
        <source>The date and time the cleaned files get (1980 to 2100):</source>
        <translation>清理后的文件将获得的日期和时间（1980 至 2100 年）：</translation>
    </message>
    <message>
        <source>Set Date and Time</source>
        <translation>设置日期和时间</translation>
    </message>
</context>
<context>
    <name>ResultList</name>
    <message>
        <source>This run: %1</source>
        <translation>本次运行：%1</translation>
    </message>
    <message>
        <source>The check found nothing identifying.</source>
        <translation>检查未发现任何可识别身份的内容。</translation>
    </message>
    <message>
        <source>%1 → %2 tags</source>
        <translation>%1 → %2 个标签</translation>
    </message>
    <message>
        <source>tags before: %1</source>
        <translation>处理前的标签：%1</translation>
    </message>
    <message>
        <source>tags left: %1</source>
        <translation>剩余的标签：%1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>%1 cannot be read</source>
        <translation>无法读取 %1</translation>
    </message>
    <message>
        <source>the settings in %1 cannot be written</source>
        <translation>无法写入 %1 中的设置</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 是只读的</translation>
    </message>
    <message>
        <source>no private folder could be made in the user&apos;s cache folder</source>
        <translation>无法在用户的缓存文件夹中创建私有文件夹</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 不是普通文件</translation>
    </message>
    <message>
        <source>the settings store is not a regular file</source>
        <translation>设置存储不是普通文件</translation>
    </message>
    <message>
        <source>%1 is larger than %2 KB, far more than Pelaro&apos;s settings take; it was not read, and the default settings are used.</source>
        <translation>%1 大于 %2 KB，远超 Pelaro 设置所需的大小；未读取该文件，将使用默认设置。</translation>
    </message>
    <message>
        <source>%1 is larger than %2 KB, far more than Pelaro&apos;s settings take; it is left as it is.</source>
        <translation>%1 大于 %2 KB，远超 Pelaro 设置所需的大小；该文件保持原样。</translation>
    </message>
</context>
<context>
    <name>StagingFolders</name>
    <message>
        <source>no private folder could be made</source>
        <translation>无法创建私有文件夹</translation>
    </message>
    <message>
        <source>%1 cannot be made: %2</source>
        <translation>无法创建 %1：%2</translation>
    </message>
    <message>
        <source>the lock cannot be taken</source>
        <translation>无法获取锁</translation>
    </message>
    <message>
        <source>the output folder was moved or replaced during the run</source>
        <translation>输出文件夹在运行期间被移动或替换</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>该文件夹为只读</translation>
    </message>
</context>
<context>
    <name>TextViewer</name>
    <message>
        <source>&amp;Find:</source>
        <translation>查找(&amp;F)：</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>查找下一个(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>另存为(&amp;S)...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>文本文件 (*.txt);;所有文件 (*)</translation>
    </message>
    <message>
        <source>The text could not be saved to %1: %2</source>
        <translation>无法将文本保存到 %1：%2</translation>
    </message>
    <message>
        <source>no match</source>
        <translation>无匹配项</translation>
    </message>
    <message>
        <source>(binary data, %1 bytes)</source>
        <translation>（二进制数据，%1 字节）</translation>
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
        <translation>Exif 是数码相机用来存储图像、拍摄地点、相机设置等信息的标准元数据。它存在于 JPG、TIFF、PNG、MIFF 和 HDP 图像中，也存在于许多基于 TIFF 的 RAW 图像中。</translation>
    </message>
    <message>
        <source>Exif GPS</source>
        <translation>Exif GPS</translation>
    </message>
    <message>
        <source>GeoLocation data is used to store information about the location where the photo was taken. The GPS tags are part of the EXIF standard, and are stored in a separate section within the EXIF information.</source>
        <translation>地理位置（GeoLocation）数据用于记录照片的拍摄地点。GPS 标签是 EXIF 标准的一部分，存储在 EXIF 信息中单独的一段里。</translation>
    </message>
    <message>
        <source>Exif thumbnail image</source>
        <translation>Exif 缩略图</translation>
    </message>
    <message>
        <source>A thumbnail is a small representation of the image that can be used to quickly display a preview of the image.</source>
        <translation>缩略图是图像的缩小版本，可用于快速显示图像的预览。</translation>
    </message>
    <message>
        <source>ICC Color Profile</source>
        <translation>ICC 颜色配置文件</translation>
    </message>
    <message>
        <source>ICC profile information is used in many different file types including JPEG, TIFF, PDF, Photoshop, PNG, MIFF, PICT and some RAW formats. Removing this tag may change the color appearance of the image.</source>
        <translation>ICC 配置文件信息用于许多不同的文件类型，包括 JPEG、TIFF、PDF、Photoshop、PNG、MIFF、PICT 以及一些 RAW 格式。删除此标签可能会改变图像的色彩表现。</translation>
    </message>
    <message>
        <source>XMP</source>
        <translation>XMP</translation>
    </message>
    <message>
        <source>XMP is a metadata format which is being pushed by Adobe. Information in this format can be embedded in many different image file types including JPG, JP2, TIFF, GIF, EPS, PDF, PSD, DNG, PNG, DJVU and MIFF, as well as videos and audio formats.</source>
        <translation>XMP 是 Adobe 推广的一种元数据格式。这种格式的信息可以嵌入许多不同类型的图像文件中，包括 JPG、JP2、TIFF、GIF、EPS、PDF、PSD、DNG、PNG、DJVU 和 MIFF，也可以嵌入视频和音频格式中。</translation>
    </message>
    <message>
        <source>IPTC</source>
        <translation>IPTC</translation>
    </message>
    <message>
        <source>This is an older meta information format that is slowly being phased out in favor of XMP. IPTC information may be embedded in JPG, TIFF, PNG, MIFF, PS, PDF, PSD and DNG images.</source>
        <translation>这是一种较旧的元信息格式，正逐渐被 XMP 取代。IPTC 信息可能嵌入在 JPG、TIFF、PNG、MIFF、PS、PDF、PSD 和 DNG 图像中。</translation>
    </message>
    <message>
        <source>All other supported</source>
        <translation>所有其他支持的</translation>
    </message>
    <message>
        <source>This includes the Jpeg Comment, AFCP, CanonVRD, FotoStation, PhotoMechanic, MIE, Ducky and MakerNotes.</source>
        <translation>包括 JPEG 注释、AFCP、CanonVRD、FotoStation、PhotoMechanic、MIE、Ducky 和 MakerNotes。</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>前缀</translation>
    </message>
    <message>
        <source>The prefix text is added IN FRONT of the current filename, in order to create a new image file.</source>
        <translation>前缀文本会添加在当前文件名的“前面”，以生成新的图像文件。</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>后缀</translation>
    </message>
    <message>
        <source>The suffix text is added AFTER of the current filename, in order to create a new image file.</source>
        <translation>后缀文本会添加在当前文件名的“后面”，以生成新的图像文件。</translation>
    </message>
    <message>
        <source>Photoshop Tag &amp; Thumbnail</source>
        <translation>Photoshop 标签和缩略图</translation>
    </message>
    <message>
        <source>Photoshop tags are found in PSD files, as well as inside embedded Photoshop information in many other file types (JPEG, TIFF, PDF, PNG to name a few). Removing this tag will also remove the IPTC tag.</source>
        <translation>Photoshop 标签存在于 PSD 文件中，也存在于许多其他文件类型（例如 JPEG、TIFF、PDF、PNG）所嵌入的 Photoshop 信息中。删除此标签也会删除 IPTC 标签。</translation>
    </message>
    <message>
        <source>Remove all supported tags</source>
        <translation>删除所有支持的标签</translation>
    </message>
    <message>
        <source>Use this option to make sure that you remove as much metadata information as possible! There is one exception: The Adobe APP14 is not removed because doing so may change the image apperance.</source>
        <translation>使用此选项可以尽可能多地删除元数据！有一个例外：Adobe APP14 不会被删除，因为删除它可能会改变图像的外观。</translation>
    </message>
    <message>
        <source>Obfuscate file dates</source>
        <translation>混淆文件日期</translation>
    </message>
    <message>
        <source>The date of the image file can potentially reveal information about when the image was taken and/or modified. This option will set the file&apos;s Created, Modified and Accessed dates to a new date (defaults: 1980-2010 for random dates and 1980-01-01 00:00:00 for the specific date). Please note that dates may change when the file is later altered, move, copied etc.</source>
        <translation>图像文件的日期可能会透露图像的拍摄和/或修改时间。此选项会将文件的创建、修改和访问日期设为一个新日期（默认：随机日期为 1980-2010 年，指定日期为 1980-01-01 00:00:00）。请注意，之后对文件进行修改、移动、复制等操作时，日期可能会改变。</translation>
    </message>
    <message>
        <source>Move erroneous files</source>
        <translation>移动出错的文件</translation>
    </message>
    <message>
        <source>If there was an error and the file could not be processed (as indicated by the logs), this allows you to move the original file to a folder or delete it. Note that if you choose to move the file to a folder, and another file with the same name already exists, the file will not be moved. Note: This does not apply to warnings, only errors. Files with warnings will still be processed, but may be visible in the logs.</source>
        <translation>如果出现错误且文件无法处理（日志中会注明），可以用此选项将原始文件移动到某个文件夹或将其删除。注意：如果选择移动到文件夹，而该文件夹中已有同名文件，则不会移动该文件。另请注意：此选项只针对错误，不针对警告。带有警告的文件仍会被处理，但可能会出现在日志中。</translation>
    </message>
    <message>
        <source>GeoTIFF</source>
        <translation>GeoTIFF</translation>
    </message>
    <message>
        <source>GeoLocation data is used to store information about the location where the photo was taken. GeoTIFF is used by TIFF files or image formats based on the TIFF file format.</source>
        <translation>地理位置（GeoLocation）数据用于记录照片的拍摄地点。GeoTIFF 用于 TIFF 文件以及基于 TIFF 文件格式的图像格式。</translation>
    </message>
    <message>
        <source>Adobe APP14</source>
        <translation>Adobe APP14</translation>
    </message>
    <message>
        <source>This tag is present in JPEG files and contains encoding information. If removed, the image apperance may be altered. Because of this it is not recommended to remove. It contains no personal information, but does indicate that an Adobe product has been used.</source>
        <translation>此标签存在于 JPEG 文件中，包含编码信息。删除后图像的外观可能会改变，因此不建议删除。它不包含个人信息，但会表明使用过 Adobe 的产品。</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>添加图像</translation>
    </message>
    <message>
        <source>Add Images from Folder</source>
        <translation>从文件夹添加图像</translation>
    </message>
    <message>
        <source>Same as above, but you choose a folder and the program will add all images found in this folder and its sub-folders.</source>
        <translation>与上面相同，但您选择一个文件夹，程序会添加该文件夹及其子文件夹中的所有图像。</translation>
    </message>
    <message>
        <source>Keep image orientation</source>
        <translation>保持图像方向</translation>
    </message>
    <message>
        <source>A photo taken with the camera turned is stored on its side, with a tag (Orientation) that tells viewers to turn it upright. Removing all metadata removes that tag too, and the photo then appears on its side. When this is ticked, the Orientation tag is written back into the cleaned file, and nothing else is kept.</source>
        <translation>相机转动时拍摄的照片会以侧躺的方式存储，并带有一个标签（Orientation），告诉查看器将其转正。删除所有元数据时这个标签也会被删除，照片随后就会侧躺显示。勾选此项后，Orientation 标签会被写回清理后的文件，其他内容一概不保留。</translation>
    </message>
    <message>
        <source>Clear the file list</source>
        <translation>清空文件列表</translation>
    </message>
    <message>
        <source>Remove selected files</source>
        <translation>移除选中的文件</translation>
    </message>
    <message>
        <source>Browse for a folder to put the cleaned images in...</source>
        <translation>浏览选择用于存放清理后图像的文件夹...</translation>
    </message>
    <message>
        <source>Remove Tiff IFD0 data</source>
        <translation>删除 Tiff IFD0 数据</translation>
    </message>
    <message>
        <source>Tiff images can contain information in the first data chunk (IFD0), separate from other tags. This applies to TIFF files as well as image types based on the TIFF file format: ARQ, ARW, CR2, DNG, ERF, EXIF, FFF, HDP, WDP, JXR, IIQ, MEF, MOS, NEF, NRW, ORF, ORI, PEF, RW2, RWL, SR2 &amp; SRW.</source>
        <translation>Tiff 图像可能在第一个数据块（IFD0）中包含信息，与其他标签分开存放。这适用于 TIFF 文件以及基于 TIFF 文件格式的图像类型：ARQ, ARW, CR2, DNG, ERF, EXIF, FFF, HDP, WDP, JXR, IIQ, MEF, MOS, NEF, NRW, ORF, ORI, PEF, RW2, RWL, SR2 &amp; SRW。</translation>
    </message>
    <message>
        <source>Click here to add images, or drag and drop them onto the file list to the right.<byte value="xd"/>
<byte value="xd"/>
This program is primarily designed to work on JPEG images, but also works with other file formats, including: ARQ, ARW, CR2, CR3, CRW, CIFF, CS1, DCP, DNG, EPS, EPSF, FFF, FLIF, IND, INSP, ERF, HDP, HEIC, HEIF, WDP, JP2, JPX, JPEG, JXL, MEF, MIE, MOS, MPO, MRW, NEF, NRW, ORF, ORI, PEF, PS, PSB, RAF, RAW, RW2, RWL, SR2, SRW, THM, TIFF, VRD, X3F, WebP, AVIF, GIF &amp; APNG.<byte value="xd"/>
<byte value="xd"/>
Videos (MP4, MOV, M4V, 3GP &amp; 3G2) are cleaned of their metadata (GPS, dates, device, XMP), not re-encoded: the picture and sound stay exactly as they are.</source>
        <translation>单击此处添加图像，或将图像拖放到右侧的文件列表中。<byte value="xd"/>
<byte value="xd"/>
本程序主要针对 JPEG 图像，但也支持其他文件格式，包括：ARQ, ARW, CR2, CR3, CRW, CIFF, CS1, DCP, DNG, EPS, EPSF, FFF, FLIF, IND, INSP, ERF, HDP, HEIC, HEIF, WDP, JP2, JPX, JPEG, JXL, MEF, MIE, MOS, MPO, MRW, NEF, NRW, ORF, ORI, PEF, PS, PSB, RAF, RAW, RW2, RWL, SR2, SRW, THM, TIFF, VRD, X3F, WebP, AVIF, GIF &amp; APNG。<byte value="xd"/>
<byte value="xd"/>
视频（MP4, MOV, M4V, 3GP &amp; 3G2）只会清除元数据（GPS、日期、设备、XMP），不会重新编码：画面和声音完全保持原样。</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>the recycle bin refused it</source>
        <translation>回收站拒绝接收该文件</translation>
    </message>
    <message>
        <source>no home folder to keep a trash in</source>
        <translation>没有可以存放回收站的主文件夹</translation>
    </message>
    <message>
        <source>the trash folder %1 cannot be used</source>
        <translation>无法使用回收站文件夹 %1</translation>
    </message>
    <message>
        <source>no free name in the trash %1</source>
        <translation>回收站 %1 中没有可用的名称</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <source>Welcome to Pelaro!</source>
        <translation>欢迎使用 Pelaro！</translation>
    </message>
    <message>
        <source>This program deletes metadata tags and thumbnails from inside image files. This helps to protect your online privacy, as well as saving disk space. Click &apos;next&apos; to begin.</source>
        <translation>本程序会删除图像文件中的元数据标签和缩略图。这有助于保护您的网络隐私，还能节省磁盘空间。点击“下一步”开始。</translation>
    </message>
    <message>
        <source>Homepage:</source>
        <translation>主页：</translation>
    </message>
</context>
<context>
    <name>WhatIsLeft</name>
    <message>
        <source>%1 tags in %2</source>
        <translation>%2 中的 %1 个标签</translation>
    </message>
    <message>
        <source>kept by your choice</source>
        <translation>按您的选择保留</translation>
    </message>
    <message>
        <source>could not be removed (%1)</source>
        <translation>无法删除（%1）</translation>
    </message>
    <message>
        <source>an attribute the file system keeps beside the file, not image metadata</source>
        <translation>文件系统在文件之外保存的属性，不是图像元数据</translation>
    </message>
    <message>
        <source>part of the RAW format</source>
        <translation>RAW 格式的一部分</translation>
    </message>
    <message>
        <source>part of the TIFF structure</source>
        <translation>TIFF 结构的一部分</translation>
    </message>
    <message>
        <source>ExifTool left it in the file although its category was ticked</source>
        <translation>虽然勾选了其所属类别，ExifTool 仍将其留在了文件中</translation>
    </message>
    <message>
        <source>1 file still holds identifying metadata.</source>
        <translation>有 1 个文件仍含有可识别身份的元数据。</translation>
    </message>
    <message>
        <source>%1 files still hold identifying metadata.</source>
        <translation>有 %1 个文件仍含有可识别身份的元数据。</translation>
    </message>
    <message>
        <source>All cleaned files are free of identifying metadata.</source>
        <translation>所有清理后的文件都不含可识别身份的元数据。</translation>
    </message>
    <message>
        <source>No file that could be checked holds identifying metadata.</source>
        <translation>能够检查的文件中都不含可识别身份的元数据。</translation>
    </message>
    <message>
        <source>1 file could not be checked.</source>
        <translation>有 1 个文件无法检查。</translation>
    </message>
    <message>
        <source>%1 files could not be checked.</source>
        <translation>有 %1 个文件无法检查。</translation>
    </message>
    <message>
        <source>could not be checked: %1</source>
        <translation>无法检查：%1</translation>
    </message>
    <message>
        <source>1 file holds nothing identifying.</source>
        <translation>有 1 个文件不含任何可识别身份的内容。</translation>
    </message>
    <message>
        <source>%1 files hold nothing identifying.</source>
        <translation>有 %1 个文件不含任何可识别身份的内容。</translation>
    </message>
    <message>
        <source>comment</source>
        <translation>注释</translation>
    </message>
    <message>
        <source>content credentials</source>
        <translation>内容凭据</translation>
    </message>
    <message>
        <source>date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>download origin</source>
        <translation>下载来源</translation>
    </message>
    <message>
        <source>edit history</source>
        <translation>编辑历史</translation>
    </message>
    <message>
        <source>embedded image</source>
        <translation>嵌入的图像</translation>
    </message>
    <message>
        <source>generator text</source>
        <translation>生成器文本</translation>
    </message>
    <message>
        <source>identifier</source>
        <translation>标识符</translation>
    </message>
    <message>
        <source>location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>person</source>
        <translation>人物</translation>
    </message>
    <message>
        <source>trailing data</source>
        <translation>尾随数据</translation>
    </message>
    <message>
        <source>ExifTool cannot remove it from this kind of file</source>
        <translation>ExifTool 无法从此类文件中删除它</translation>
    </message>
    <message>
        <source>ExifTool %1 or newer removes it</source>
        <translation>ExifTool %1 或更新版本会删除它</translation>
    </message>
    <message>
        <source>ExifTool %1 or newer removes it; this is %2</source>
        <translation>ExifTool %1 或更新版本会删除它；当前版本为 %2</translation>
    </message>
    <message>
        <source>1 file keeps data you chose to keep.</source>
        <translation>有 1 个文件保留了您选择保留的数据。</translation>
    </message>
    <message>
        <source>%1 files keep data you chose to keep.</source>
        <translation>有 %1 个文件保留了您选择保留的数据。</translation>
    </message>
    <message>
        <source>1 file holds data that could not be removed.</source>
        <translation>有 1 个文件含有无法删除的数据。</translation>
    </message>
    <message>
        <source>%1 files hold data that could not be removed.</source>
        <translation>有 %1 个文件含有无法删除的数据。</translation>
    </message>
    <message>
        <source>The check was stopped before 1 file was read.</source>
        <translation>检查在读取 1 个文件之前被停止。</translation>
    </message>
    <message>
        <source>The check was stopped before %1 files were read.</source>
        <translation>检查在读取 %1 个文件之前被停止。</translation>
    </message>
    <message>
        <source>part of the video&apos;s structure</source>
        <translation>视频结构的一部分</translation>
    </message>
    <message>
        <source>cleaning removes it</source>
        <translation>清理会将其删除</translation>
    </message>
    <message>
        <source>part of the Photoshop file&apos;s structure</source>
        <translation>Photoshop 文件结构的一部分</translation>
    </message>
    <message>
        <source>ExifTool cannot remove a segment inside the image data</source>
        <translation>ExifTool 无法删除图像数据内部的段</translation>
    </message>
    <message>
        <source>metadata inside the image data</source>
        <translation>图像数据内部的元数据</translation>
    </message>
    <message>
        <source>the file name holds a date</source>
        <translation>文件名中含有日期</translation>
    </message>
</context>
<context>
    <name>WhatIsLeftCheck</name>
    <message>
        <source>ExifTool gave no information about this file</source>
        <translation>ExifTool 没有提供此文件的任何信息</translation>
    </message>
    <message>
        <source>ExifTool&apos;s answer could not be read (%1)</source>
        <translation>无法读取 ExifTool 的应答（%1）</translation>
    </message>
    <message>
        <source>ExifTool ended abnormally while reading this file</source>
        <translation>ExifTool 在读取此文件时异常退出</translation>
    </message>
    <message>
        <source>ExifTool made no progress on this file for too long and was stopped</source>
        <translation>ExifTool 处理此文件时长时间没有进展，已被停止</translation>
    </message>
    <message>
        <source>ExifTool could not be started (%1)</source>
        <translation>无法启动 ExifTool（%1）</translation>
    </message>
    <message>
        <source>The check was not sent to ExifTool (%1)</source>
        <translation>检查请求未发送给 ExifTool（%1）</translation>
    </message>
    <message>
        <source>it is not a regular file (a FIFO, a device or a socket)</source>
        <translation>这不是普通文件（FIFO、设备或套接字）</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>The settings could not be saved (%1). The settings saved before are kept.</source>
        <translation>无法保存设置（%1）。之前保存的设置保持不变。</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>下一步(&amp;N) &gt;</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Start &gt;</source>
        <translation>开始(&amp;S) &gt;</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>Choose Image Files</source>
        <translation>选择图像文件</translation>
    </message>
    <message>
        <source>Add the images you want to clean. When you are ready, click &apos;next&apos; to continue to the output page.</source>
        <translation>添加要清理的图像。准备好后，点击“下一步”进入输出页面。</translation>
    </message>
    <message>
        <source>Options (1/3)</source>
        <translation>选项 (1/3)</translation>
    </message>
    <message>
        <source>Decide where and how to save the cleaned files. Click &apos;next&apos; to continue to the second options page.</source>
        <translation>决定清理后的文件保存到哪里以及如何保存。点击“下一步”进入第二个选项页面。</translation>
    </message>
    <message>
        <source>Options (2/3)</source>
        <translation>选项 (2/3)</translation>
    </message>
    <message>
        <source>Decide which metadata tags you want to remove.</source>
        <translation>决定要删除哪些元数据标签。</translation>
    </message>
    <message>
        <source>Options (3/3)</source>
        <translation>选项 (3/3)</translation>
    </message>
    <message>
        <source>Set additional options and processing rules.</source>
        <translation>设置附加选项和处理规则。</translation>
    </message>
    <message>
        <source>Ready to Start</source>
        <translation>准备开始</translation>
    </message>
    <message>
        <source>The wizard has now collected enough information to begin processing the images!</source>
        <translation>向导已收集到足够的信息，可以开始处理图像了！</translation>
    </message>
    <message>
        <source>Cleaning Images</source>
        <translation>正在清理图像</translation>
    </message>
    <message>
        <source>Please wait while the images are being processed...</source>
        <translation>正在处理图像，请稍候...</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>The wizard has finished cleaning the images! Press the exit button to quit, or the back button to process more files.</source>
        <translation>向导已完成图像清理！点击“退出”按钮退出，或点击“上一步”按钮处理更多文件。</translation>
    </message>
    <message>
        <source>Error %1: %2</source>
        <translation>错误 %1：%2</translation>
    </message>
    <message>
        <source>No images are listed.</source>
        <translation>列表中没有图像。</translation>
    </message>
    <message>
        <source>The output folder, prefix or suffix is empty.</source>
        <translation>输出文件夹、前缀或后缀为空。</translation>
    </message>
    <message>
        <source>No kind of metadata is chosen for removal.</source>
        <translation>没有选择要删除的元数据类型。</translation>
    </message>
    <message>
        <source>Problem Log</source>
        <translation>问题日志</translation>
    </message>
    <message>
        <source>What Is Left</source>
        <translation>残留的内容</translation>
    </message>
    <message>
        <source>Do you want to close Pelaro?</source>
        <translation>要关闭 Pelaro 吗？</translation>
    </message>
    <message>
        <source>The desktop has no program to open this folder:

%1

Copy its path to the clipboard?</source>
        <translation>桌面环境中没有可以打开此文件夹的程序：

%1

要将其路径复制到剪贴板吗？</translation>
    </message>
</context>
<context>
    <name>frmReport</name>
    <message>
        <source>Metadata Viewer - %1</source>
        <translation>元数据查看器 - %1</translation>
    </message>
</context>
<context>
    <name>pelaro-cli</name>
    <message>
        <source>The output exists already and was kept (--yes replaces it)</source>
        <translation>输出已存在并已保留（--yes 会替换它）</translation>
    </message>
    <message>
        <source>Listed more than once, cleaned once</source>
        <translation>被列出多次，只清理一次</translation>
    </message>
    <message>
        <source>Not started: the run was interrupted</source>
        <translation>未开始：运行已被中断</translation>
    </message>
    <message>
        <source>Interrupted before anything was cleaned.</source>
        <translation>在清理任何内容之前被中断。</translation>
    </message>
    <message>
        <source>Stopping: no new file is started; the files in hand are being finished.</source>
        <translation>正在停止：不再开始新文件；正在处理的文件将被完成。</translation>
    </message>
    <message>
        <source>The output exists already and would be kept (--yes replaces it)</source>
        <translation>输出已存在，将被保留（--yes 会替换它）</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (exists; kept without --yes)</source>
        <translation>%1 -&gt; %2（已存在；未使用 --yes，保留）</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (replaces the existing file)</source>
        <translation>%1 -&gt; %2（替换已有文件）</translation>
    </message>
    <message>
        <source>Dry run, nothing was written. Files to clean: %1.</source>
        <translation>试运行，未写入任何内容。要清理的文件：%1。</translation>
    </message>
    <message>
        <source>%1 still holds identifying metadata: %2</source>
        <translation>%1 仍含有可识别身份的元数据：%2</translation>
    </message>
    <message>
        <source>not cleaned: %1: %2</source>
        <translation>未清理：%1：%2</translation>
    </message>
    <message>
        <source>kept: %1 exists already (--yes replaces it)</source>
        <translation>已保留：%1 已存在（--yes 会替换它）</translation>
    </message>
    <message>
        <source>Files cleaned: %1</source>
        <translation>已清理的文件：%1</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>失败：%1</translation>
    </message>
    <message>
        <source>skipped: %1</source>
        <translation>已跳过：%1</translation>
    </message>
    <message>
        <source>existing outputs kept: %1</source>
        <translation>保留的已有输出：%1</translation>
    </message>
    <message>
        <source>not started: %1</source>
        <translation>未开始：%1</translation>
    </message>
    <message>
        <source> (%1 s).</source>
        <translation>（%1 秒）。</translation>
    </message>
    <message>
        <source>Cancelled: %1</source>
        <translation>已取消：%1</translation>
    </message>
    <message>
        <source>Problem log: %1</source>
        <translation>问题日志：%1</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>显示此帮助并退出。</translation>
    </message>
    <message>
        <source>Show Pelaro&apos;s version and the ExifTool it runs, and exit.</source>
        <translation>显示 Pelaro 的版本及其使用的 ExifTool，然后退出。</translation>
    </message>
    <message>
        <source>Clean the originals in place.</source>
        <translation>就地清理原始文件。</translation>
    </message>
    <message>
        <source>Write the cleaned copies into DIR (made when missing).</source>
        <translation>将清理后的副本写入 DIR（不存在时自动创建）。</translation>
    </message>
    <message>
        <source>Write each cleaned copy beside its original, named TEXT and the original&apos;s name.</source>
        <translation>将每个清理后的副本写在其原始文件旁边，文件名为 TEXT 加上原始文件名。</translation>
    </message>
    <message>
        <source>Write each cleaned copy beside its original, named the original&apos;s name with TEXT before the extension. The default, with &quot;_cleaned&quot;. At most one of --overwrite, --folder, --prefix and --suffix.</source>
        <translation>将每个清理后的副本写在其原始文件旁边，文件名为原始文件名并在扩展名前加上 TEXT。这是默认方式，默认为 &quot;_cleaned&quot;。--overwrite、--folder、--prefix 和 --suffix 最多只能使用其中一个。</translation>
    </message>
    <message>
        <source>The kinds of metadata to remove, comma-separated: all (the default: everything the window&apos;s &quot;All supported&quot; removes), or any of %1, which work as the window&apos;s boxes. For check: what was removed on purpose; the rest counts as kept by choice.</source>
        <translation>要删除的元数据类型，以逗号分隔：all（默认：窗口中“所有支持的”所删除的全部内容），或 %1 中的任意几项，作用与窗口中的复选框相同。对于 check：表示有意删除的内容；其余内容视为按选择保留。</translation>
    </message>
    <message>
        <source>Do not clean a file about which ExifTool has a minor warning.</source>
        <translation>不清理 ExifTool 对其给出轻微警告的文件。</translation>
    </message>
    <message>
        <source>Give each cleaned file a random date (random), or the date WHEN, &quot;YYYY-MM-DD HH:MM:SS&quot; (years 1980 to 2100).</source>
        <translation>为每个清理后的文件设置随机日期（random），或日期 WHEN，格式为 &quot;YYYY-MM-DD HH:MM:SS&quot;（1980 至 2100 年）。</translation>
    </message>
    <message>
        <source>Move the originals ExifTool could not read to the trash (trash) or into DIR (write ./trash for a folder of that name).</source>
        <translation>将 ExifTool 无法读取的原始文件移动到回收站（trash）或 DIR 中（如要使用名为 trash 的文件夹，请写 ./trash）。</translation>
    </message>
    <message>
        <source>Write a photo&apos;s orientation back after removing Exif, so it stays upright (the default).</source>
        <translation>删除 Exif 后写回照片的方向，使其保持正向（默认）。</translation>
    </message>
    <message>
        <source>Remove the orientation with the rest of Exif.</source>
        <translation>将方向与其余 Exif 一起删除。</translation>
    </message>
    <message>
        <source>Start from the window&apos;s stored settings instead of its first-run options (settings.ini beside pelaro-cli when a PORTABLE file is there, otherwise the user&apos;s settings). Options given as well override them.</source>
        <translation>从窗口保存的设置开始，而不是从首次运行时的选项开始（如果 pelaro-cli 旁边有 PORTABLE 文件，则使用其旁边的 settings.ini，否则使用用户的设置）。同时给出的选项优先。</translation>
    </message>
    <message>
        <source>Run N ExifTool processes side by side (default: one per processor core).</source>
        <translation>并行运行 N 个 ExifTool 进程（默认：每个处理器核心一个）。</translation>
    </message>
    <message>
        <source>Also take the paths listed in FILE, one a line (- reads standard input).</source>
        <translation>同时读取 FILE 中列出的路径，每行一个（- 表示读取标准输入）。</translation>
    </message>
    <message>
        <source>The --files-from list separates its paths with NUL characters.</source>
        <translation>--files-from 列表中的路径以 NUL 字符分隔。</translation>
    </message>
    <message>
        <source>Print each input and the output it would get; write nothing.</source>
        <translation>输出每个输入及其将得到的输出；不写入任何内容。</translation>
    </message>
    <message>
        <source>Replace cleaned copies that exist already. Without it they are kept and reported as declined; pelaro-cli never asks.</source>
        <translation>替换已存在的清理后副本。不使用此选项时，这些副本会被保留并报告为 declined；pelaro-cli 从不询问。</translation>
    </message>
    <message>
        <source>Print JSON Lines on standard output: one object per file, then a summary object (show: ExifTool&apos;s JSON).</source>
        <translation>在标准输出上输出 JSON Lines：每个文件一个对象，最后是一个汇总对象（show：ExifTool 的 JSON）。</translation>
    </message>
    <message>
        <source>No progress bar and no summary (check: no report; the exit code tells).</source>
        <translation>不显示进度条和汇总（check：不输出报告；由退出代码表示结果）。</translation>
    </message>
    <message>
        <source>Files and folders.</source>
        <translation>文件和文件夹。</translation>
    </message>
    <message>
        <source>--remove needs at least one kind of metadata</source>
        <translation>--remove 至少需要一种元数据类型</translation>
    </message>
    <message>
        <source>--remove: &quot;all&quot; cannot be combined with other kinds; list them one by one</source>
        <translation>--remove：&quot;all&quot; 不能与其他类型组合；请逐一列出</translation>
    </message>
    <message>
        <source>--remove: &quot;%1&quot; is no kind of metadata; use all or any of %2</source>
        <translation>--remove：&quot;%1&quot; 不是元数据类型；请使用 all，或 %2 中的任意几项</translation>
    </message>
    <message>
        <source>--reset-dates: &quot;%1&quot; is neither random nor a date in the form &quot;YYYY-MM-DD HH:MM:SS&quot;</source>
        <translation>--reset-dates：&quot;%1&quot; 既不是 random，也不是 &quot;YYYY-MM-DD HH:MM:SS&quot; 格式的日期</translation>
    </message>
    <message>
        <source>--reset-dates: &quot;%1&quot; is not a date of the calendar</source>
        <translation>--reset-dates：&quot;%1&quot; 不是日历上存在的日期</translation>
    </message>
    <message>
        <source>--reset-dates: the year must be from %1 to %2</source>
        <translation>--reset-dates：年份必须在 %1 到 %2 之间</translation>
    </message>
    <message>
        <source>no kind of metadata is chosen for removal</source>
        <translation>没有选择要删除的元数据类型</translation>
    </message>
    <message>
        <source>the output folder is empty</source>
        <translation>输出文件夹为空</translation>
    </message>
    <message>
        <source>the prefix is empty</source>
        <translation>前缀为空</translation>
    </message>
    <message>
        <source>the suffix is empty</source>
        <translation>后缀为空</translation>
    </message>
    <message>
        <source>choose one of --overwrite, --folder, --prefix and --suffix, not %1</source>
        <translation>请在 --overwrite、--folder、--prefix 和 --suffix 中只选择一个，而不是 %1</translation>
    </message>
    <message>
        <source>--folder needs a folder</source>
        <translation>--folder 需要一个文件夹</translation>
    </message>
    <message>
        <source>--folder: %1 is not a folder</source>
        <translation>--folder：%1 不是文件夹</translation>
    </message>
    <message>
        <source>--on-fail needs trash or a folder</source>
        <translation>--on-fail 需要 trash 或一个文件夹</translation>
    </message>
    <message>
        <source>--keep-orientation and --no-keep-orientation contradict each other</source>
        <translation>--keep-orientation 与 --no-keep-orientation 相互矛盾</translation>
    </message>
    <message>
        <source>%1 does not apply to %2</source>
        <translation>%1 不适用于 %2</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 被指定了多次</translation>
    </message>
    <message>
        <source>an empty path was given</source>
        <translation>指定了一个空路径</translation>
    </message>
    <message>
        <source>show takes exactly one file</source>
        <translation>show 只接受一个文件</translation>
    </message>
    <message>
        <source>--files-from needs a file, or - for standard input</source>
        <translation>--files-from 需要一个文件，或表示标准输入的 -</translation>
    </message>
    <message>
        <source>--null applies only with --files-from</source>
        <translation>--null 只能与 --files-from 一起使用</translation>
    </message>
    <message>
        <source>no files or folders given</source>
        <translation>未指定文件或文件夹</translation>
    </message>
    <message>
        <source>--jobs takes a number from 1 to %1, not &quot;%2&quot;</source>
        <translation>--jobs 接受 1 到 %1 之间的数字，而不是 &quot;%2&quot;</translation>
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
输出：
  clean 在标准输出上输出每个清理后副本的路径，每行一个；使用 --dry-run 时，
  改为对每个文件输出 &quot;INPUT -&gt; OUTPUT&quot;。问题、进度条（在终端中）和汇总输出到
  标准错误。使用 --json 时，标准输出中每个文件对应一个对象（&quot;type&quot;: &quot;file&quot;, input,
  output, status: cleaned, failed, skipped, declined, duplicate 或 cancelled, error,
  findings），最后是一个 &quot;type&quot;: &quot;summary&quot; 的对象。

退出代码：
  0    每个文件都已清理（未使用 --yes 而保留的已有输出视为完成）；
       check：未发现可识别身份的内容
  1    有文件失败或被跳过；show：无法读取文件；check：发现了可识别身份的元数据，
       或有文件无法检查
  2    用法错误、ExifTool 缺失或过旧，或运行无法开始
  130  被中断（Ctrl-C、SIGINT 或 SIGTERM）：不再开始新文件，正在处理的文件已完成

环境变量：
  PELARO_EXIFTOOL  要运行的 ExifTool 程序；否则使用 pelaro-cli 旁边的 exiftool，
                   然后是 PATH 中的
</translation>
    </message>
    <message>
        <source>PELARO_EXIFTOOL names %1, which is no program that can be run</source>
        <translation>PELARO_EXIFTOOL 指向 %1，但它不是可以运行的程序</translation>
    </message>
    <message>
        <source>ExifTool at %1 could not be run: %2</source>
        <translation>无法运行位于 %1 的 ExifTool：%2</translation>
    </message>
    <message>
        <source>--files-from: %1 cannot be read (%2)</source>
        <translation>--files-from：无法读取 %1（%2）</translation>
    </message>
    <message>
        <source>Not a supported image type, not cleaned</source>
        <translation>不是支持的图像类型，未清理</translation>
    </message>
    <message>
        <source>Try &quot;pelaro-cli --help&quot; for more information.</source>
        <translation>运行“pelaro-cli --help”以获取更多信息。</translation>
    </message>
    <message>
        <source>%1 is a folder; show takes one file</source>
        <translation>%1 是文件夹；show 只接受一个文件</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>Pelaro %1 (pelaro-cli)</source>
        <translation>Pelaro %1 (pelaro-cli)</translation>
    </message>
    <message>
        <source>ExifTool: none (%1)</source>
        <translation>ExifTool：无（%1）</translation>
    </message>
    <message>
        <source>ExifTool: %1</source>
        <translation>ExifTool：%1</translation>
    </message>
    <message>
        <source>ExifTool %1 at %2</source>
        <translation>位于 %2 的 ExifTool %1</translation>
    </message>
    <message>
        <source> (too old: Pelaro runs ExifTool %1 or newer)</source>
        <translation>（过旧：Pelaro 需要 ExifTool %1 或更新版本）</translation>
    </message>
    <message>
        <source>note: %1 (%2 takes them)</source>
        <translation>提示：%1（%2 会包含它们）</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>警告：%1</translation>
    </message>
    <message>
        <source>%1 is a link: the file it leads to was cleaned</source>
        <translation>%1 是链接：其指向的文件已被清理</translation>
    </message>
    <message>
        <source>watch: write the cleaned copies into DIR, as --folder does; files in DIR are never taken as input.</source>
        <translation>watch：与 --folder 一样，将清理后的副本写入 DIR；DIR 中的文件永远不会被当作输入。</translation>
    </message>
    <message>
        <source>A folder also gives the links to images in it (left out otherwise: a link in a folder may lead anywhere).</source>
        <translation>文件夹也提供其中指向图像的链接（否则会被略过：文件夹中的链接可能指向任何位置）。</translation>
    </message>
    <message>
        <source>A folder also gives the files whose names are what --prefix or --suffix makes of another image there (left out otherwise: they are earlier cleaned copies).</source>
        <translation>文件夹也提供这样的文件：其名称正是 --prefix 或 --suffix 对该文件夹中另一张图像所生成的名称（否则会被略过：它们是先前清理后的副本）。</translation>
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
        <translation>使用 ExifTool 从图像中删除元数据，规则和选项与 Pelaro 窗口相同。

命令：
  clean PATH...   清理这些文件以及文件夹中的图像：文件夹会添加窗口中“从文件夹添加”
                  所添加的内容（其中支持的图像，包括子文件夹，不含隐藏文件）。此处
                  指定的文件如果不是支持的图像类型，会报告为已跳过（skipped）。
  watch DIR       清理 DIR 或其子文件夹中出现的每张支持的图像，待其不再变化后进行，
                  直到被停止（Ctrl-C、SIGTERM）。已在其中的图像也会被清理，除非其
                  清理后的副本已存在且不比它旧（使用 --overwrite 时：除非某次 watch
                  已清理过它们，且之后它们没有变化）。
  show FILE       按窗口中查看器的显示方式输出 FILE 的元数据。
  check PATH...   报告这些文件（以及文件夹中的图像）仍含有的可识别身份的元数据。

对以 &quot;-&quot; 开头的路径，请在其前面加上 --。</translation>
    </message>
    <message>
        <source>clean, watch, show or check.</source>
        <translation>clean、watch、show 或 check。</translation>
    </message>
    <message>
        <source>--reset-dates: %1 does not exist here: the clocks skip that hour for daylight saving time</source>
        <translation>--reset-dates：%1 在此处不存在：由于夏令时，时钟会跳过这一小时</translation>
    </message>
    <message>
        <source>no command given; use clean, watch, show or check</source>
        <translation>未指定命令；请使用 clean、watch、show 或 check</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no command; use clean, watch, show or check</source>
        <translation>“%1”不是命令；请使用 clean、watch、show 或 check</translation>
    </message>
    <message>
        <source>watch takes exactly one folder that exists</source>
        <translation>watch 需要且只需要一个已存在的文件夹</translation>
    </message>
    <message>
        <source>watch: %1 would receive its own outputs; choose another folder</source>
        <translation>watch：%1 会接收自己的输出；请选择其他文件夹</translation>
    </message>
    <message>
        <source>Watching %1; Ctrl-C stops.</source>
        <translation>正在监视 %1；按 Ctrl-C 停止。</translation>
    </message>
    <message>
        <source>watch: %1 cannot be written (%2)</source>
        <translation>watch：无法写入 %1（%2）</translation>
    </message>
    <message>
        <source>With --json, give each file&apos;s number of tags before and after cleaning (tagsBefore, tagsAfter); it costs a read of every original.</source>
        <translation>与 --json 一起使用时，给出每个文件清理前后的标签数（tagsBefore、tagsAfter）；这需要读取每个原始文件。</translation>
    </message>
    <message>
        <source>--counts applies only with --json</source>
        <translation>--counts 只能与 --json 一起使用</translation>
    </message>
    <message>
        <source>Name the cleaned copies: keep the original&apos;s name (keep, the default), number them in the order of the files (counter: photo-0001.jpg ...), or give each a random name (random). The extension stays, --prefix and --suffix still apply, and a new name never replaces an existing file. Not with --overwrite.</source>
        <translation>为清理后的副本命名：保留原始文件的名称（keep，默认）、按文件顺序编号（counter：photo-0001.jpg …），或为每个副本取一个随机名称（random）。扩展名保持不变，--prefix 和 --suffix 仍然适用，新名称绝不会替换已有文件。不能与 --overwrite 一起使用。</translation>
    </message>
    <message>
        <source>--rename: &quot;%1&quot; is none of keep, counter and random</source>
        <translation>--rename：“%1”不是 keep、counter 或 random 之一</translation>
    </message>
    <message>
        <source>--rename names the cleaned copies; it does not apply with --overwrite</source>
        <translation>--rename 用于为清理后的副本命名；不能与 --overwrite 一起使用</translation>
    </message>
    <message>
        <source>What becomes of the side files beside each image (same name, ending in .xmp, .aae, .thm, .srt or .c2pa, or the whole name and .xmp): keep them as they are and report what they hold (keep, the default), clean the XMP, THM and SRT ones beside the cleaned image under its output name and leave out AAE and C2PA (clean), or write none beside the copies (leave-out; with --overwrite the same as keep).</source>
        <translation>每张图像旁边的附属文件（同名且以 .xmp、.aae、.thm、.srt 或 .c2pa 结尾，或完整文件名加 .xmp）如何处理：保持原样并报告其内容（keep，默认），在清理后的图像旁以其输出名称清理 XMP、THM 和 SRT 文件并不包含 AAE 和 C2PA（clean），或不在副本旁写入任何附属文件（leave-out；与 --overwrite 一起时同 keep）。</translation>
    </message>
    <message>
        <source>--side-files: &quot;%1&quot; is none of keep, clean and leave-out</source>
        <translation>--side-files：“%1”不是 keep、clean 或 leave-out 之一</translation>
    </message>
</context>
<context>
    <name>SideFiles</name>
    <message>
        <source>1 position in a subtitle track</source>
        <translation>字幕轨道中的 1 个位置</translation>
    </message>
    <message>
        <source>%1 positions in a subtitle track</source>
        <translation>字幕轨道中的 %1 个位置</translation>
    </message>
    <message>
        <source>cleaning in place leaves it where it is</source>
        <translation>直接清理原始文件时，它保留在原处</translation>
    </message>
    <message>
        <source>never rewritten</source>
        <translation>从不改写</translation>
    </message>
    <message>
        <source>%1 holds: %2</source>
        <translation>%1 包含：%2</translation>
    </message>
    <message>
        <source>Side files kept as they were: %1</source>
        <translation>保持原样的附属文件：%1</translation>
    </message>
    <message>
        <source>Side files cleaned: %1</source>
        <translation>已清理的附属文件：%1</translation>
    </message>
    <message>
        <source>Side files left out: %1</source>
        <translation>未包含的附属文件：%1</translation>
    </message>
    <message>
        <source>Side files that could not be cleaned: %1</source>
        <translation>无法清理的附属文件：%1</translation>
    </message>
    <message>
        <source>a file of that name is there already and was kept</source>
        <translation>同名文件已存在，已保留</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>its folder&apos;s name holds &quot;%&quot;, which ExifTool cannot be given</source>
        <translation>其文件夹名称包含“%”，无法传给 ExifTool</translation>
    </message>
    <message>
        <source>ExifTool wrote no cleaned copy</source>
        <translation>ExifTool 未写出清理后的副本</translation>
    </message>
    <message>
        <source>it was replaced by something else during the run</source>
        <translation>运行期间被替换为其他内容</translation>
    </message>
</context>
</TS>
