<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AdditionalOptionsPage</name>
    <message>
        <source>Obfuscate File &amp;Dates</source>
        <translation>Za&amp;maskuj daty plików</translation>
    </message>
    <message>
        <source>Generate a &amp;random date</source>
        <translation>&amp;Losowa data</translation>
    </message>
    <message>
        <source>Set to ne&amp;w date:</source>
        <translation>Ustaw &amp;nową datę:</translation>
    </message>
    <message>
        <source>(change)</source>
        <translation>(zmień)</translation>
    </message>
    <message>
        <source>If processing &amp;fails, move original file to:</source>
        <translation>W razie &amp;błędu przetwarzania przenieś oryginalny plik do:</translation>
    </message>
    <message>
        <source>Recycle b&amp;in</source>
        <translation>K&amp;osz</translation>
    </message>
    <message>
        <source>F&amp;older:</source>
        <translation>&amp;Katalog:</translation>
    </message>
    <message>
        <source>&amp;Keep image orientation</source>
        <translation>Za&amp;chowaj orientację obrazu</translation>
    </message>
    <message>
        <source>Ignore minor errors and warnings</source>
        <translation>Ignoruj drobne błędy i ostrzeżenia</translation>
    </message>
    <message>
        <source>Additional Options</source>
        <translation>Dodatkowe opcje</translation>
    </message>
    <message>
        <source>Select output folder:</source>
        <translation>Wybierz katalog wyjściowy:</translation>
    </message>
    <message>
        <source>Tras&amp;h</source>
        <translation>Ko&amp;sz</translation>
    </message>
    <message>
        <source>The folder does not exist yet; it is made when a file fails.</source>
        <translation>Katalog jeszcze nie istnieje; zostanie utworzony, gdy przetwarzanie pliku się nie powiedzie.</translation>
    </message>
</context>
<context>
    <name>ButtonRow</name>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Wstecz</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Dalej &gt;</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
</context>
<context>
    <name>CleanedFilesList</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>Show &amp;Metadata</source>
        <translation>Pokaż &amp;metadane</translation>
    </message>
    <message>
        <source>Not offered: no longer the file this run cleaned (changed, replaced or removed since):

%1</source>
        <translation>Nie udostępniono: to już nie jest plik oczyszczony w tym przebiegu (od tamtej pory zmieniony, zastąpiony lub usunięty):

%1</translation>
    </message>
    <message>
        <source>Changed since the run: not offered</source>
        <translation>Zmieniony po przebiegu: nie udostępniono</translation>
    </message>
</context>
<context>
    <name>CleaningController</name>
    <message>
        <source>Open problem log...</source>
        <translation>Otwórz dziennik problemów…</translation>
    </message>
    <message>
        <source>Files of this run (double-click one to see its metadata):</source>
        <translation>Pliki z tego przebiegu (kliknij dwukrotnie plik, aby zobaczyć jego metadane):</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Anulowano</translation>
    </message>
</context>
<context>
    <name>CleaningPlan</name>
    <message>
        <source>The file name is not valid UTF-8 and cannot be handed to ExifTool exactly; rename the file, not cleaned</source>
        <translation>Nazwa pliku nie jest poprawnym tekstem UTF-8 i nie można jej przekazać do ExifTool bez zmian; należy zmienić nazwę pliku, nie oczyszczono</translation>
    </message>
    <message>
        <source>File name holds a line break and cannot be handed to ExifTool, not cleaned</source>
        <translation>Nazwa pliku zawiera znak końca wiersza i nie można jej przekazać do ExifTool, nie oczyszczono</translation>
    </message>
    <message>
        <source>File not found, not cleaned</source>
        <translation>Nie odnaleziono pliku, nie oczyszczono</translation>
    </message>
    <message>
        <source>Output would overwrite the original, not cleaned</source>
        <translation>Plik wynikowy zastąpiłby oryginał, nie oczyszczono</translation>
    </message>
    <message>
        <source>Output would overwrite another image of this batch, not cleaned</source>
        <translation>Plik wynikowy zastąpiłby inny obraz z tego zestawu, nie oczyszczono</translation>
    </message>
    <message>
        <source>holds a folder separator (&quot;/&quot; or &quot;\&quot;)</source>
        <translation>zawiera separator katalogów („/” lub „\”)</translation>
    </message>
    <message>
        <source>is only dots</source>
        <translation>składa się wyłącznie z kropek</translation>
    </message>
    <message>
        <source>holds a control character</source>
        <translation>zawiera znak sterujący</translation>
    </message>
    <message>
        <source>holds &quot;%1&quot;, which file names cannot hold here</source>
        <translation>zawiera „%1”, którego nazwy plików nie mogą tu zawierać</translation>
    </message>
    <message>
        <source>holds a line break</source>
        <translation>zawiera znak końca wiersza</translation>
    </message>
    <message>
        <source>The prefix &quot;%1&quot; %2; it must be a plain part of a file name.</source>
        <translation>Przedrostek „%1” %2; musi być zwykłą częścią nazwy pliku.</translation>
    </message>
    <message>
        <source>The suffix &quot;%1&quot; %2; it must be a plain part of a file name.</source>
        <translation>Przyrostek „%1” %2; musi być zwykłą częścią nazwy pliku.</translation>
    </message>
    <message>
        <source>Another image of this batch has the same output name %1; saved as %2</source>
        <translation>Inny obraz z tego zestawu ma tę samą nazwę wynikową %1; zapisano jako %2</translation>
    </message>
    <message>
        <source>Not a regular file (a FIFO or a device), not cleaned</source>
        <translation>To nie jest zwykły plik (lecz FIFO lub urządzenie), nie oczyszczono</translation>
    </message>
    <message>
        <source>The link leads to a file of another user, which is not replaced; not cleaned</source>
        <translation>Dowiązanie prowadzi do pliku innego użytkownika, który nie zostanie zastąpiony; nie oczyszczono</translation>
    </message>
</context>
<context>
    <name>CleaningRun</name>
    <message>
        <source>(version unknown)</source>
        <translation>(wersja nieznana)</translation>
    </message>
    <message>
        <source>%1 image processed</source>
        <translation>Przetworzono %1 obraz</translation>
    </message>
    <message>
        <source>%1 images processed</source>
        <translation>Przetworzone obrazy: %1</translation>
    </message>
    <message>
        <source> (%1 KB saved)</source>
        <translation> (zaoszczędzono %1 KB)</translation>
    </message>
    <message>
        <source>
in %1 seconds (%2 sec avg)</source>
        <translation>
w czasie %1 s (średnio %2 s)</translation>
    </message>
    <message>
        <source>
Cancelled.</source>
        <translation>
Anulowano.</translation>
    </message>
    <message>
        <source>
1 file could not be cleaned.</source>
        <translation>
Nie udało się oczyścić 1 pliku.</translation>
    </message>
    <message>
        <source>
%1 files could not be cleaned.</source>
        <translation>
Nie udało się oczyścić plików: %1.</translation>
    </message>
    <message>
        <source>

Problems were reported. See log for details.</source>
        <translation>

Zgłoszono problemy. Szczegóły znajdują się w dzienniku.</translation>
    </message>
    <message>
        <source>Internal program error!
</source>
        <translation>Wewnętrzny błąd programu!
</translation>
    </message>
    <message>
        <source>Pelaro found no private folder for its work files%1. Set TEMP to a folder you can write to.</source>
        <translation>Pelaro nie znalazł prywatnego katalogu na swoje pliki robocze%1. Należy ustawić zmienną TEMP na katalog z prawem zapisu.</translation>
    </message>
    <message>
        <source> (%1 is missing)</source>
        <translation> (brak %1)</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Przygotowywanie…</translation>
    </message>
    <message>
        <source>Listed more than once, cleaned once</source>
        <translation>Podany więcej niż raz, oczyszczony raz</translation>
    </message>
    <message>
        <source>Cleaning images...</source>
        <translation>Oczyszczanie obrazów…</translation>
    </message>
    <message>
        <source>No safe place to write the cleaned copy</source>
        <translation>Brak bezpiecznego miejsca na zapisanie oczyszczonej kopii</translation>
    </message>
    <message>
        <source>ExifTool could not be run: %1</source>
        <translation>Nie można uruchomić ExifTool: %1</translation>
    </message>
    <message>
        <source>ExifTool made no progress on this file for too long and was stopped</source>
        <translation>ExifTool zbyt długo nie robił postępów z tym plikiem i został zatrzymany</translation>
    </message>
    <message>
        <source>ExifTool ended abnormally while cleaning this file</source>
        <translation>ExifTool nieoczekiwanie zakończył działanie podczas oczyszczania tego pliku</translation>
    </message>
    <message>
        <source>ExifTool could not clean this file (%1)</source>
        <translation>ExifTool nie mógł oczyścić tego pliku (%1)</translation>
    </message>
    <message>
        <source>ExifTool could not be started (%1)</source>
        <translation>Nie można uruchomić ExifTool (%1)</translation>
    </message>
    <message>
        <source>The command was refused (%1)</source>
        <translation>Polecenie zostało odrzucone (%1)</translation>
    </message>
    <message>
        <source>ExifTool wrote no cleaned copy</source>
        <translation>ExifTool nie zapisał oczyszczonej kopii</translation>
    </message>
    <message>
        <source>The cleaned copy could not be moved into place (%1)</source>
        <translation>Nie można przenieść oczyszczonej kopii na jej miejsce (%1)</translation>
    </message>
    <message>
        <source>Checking files...</source>
        <translation>Sprawdzanie plików…</translation>
    </message>
    <message>
        <source>Obfuscating file dates...</source>
        <translation>Maskowanie dat plików…</translation>
    </message>
    <message>
        <source>The file date could not be set</source>
        <translation>Nie można ustawić daty pliku</translation>
    </message>
    <message>
        <source>Finished!</source>
        <translation>Gotowe!</translation>
    </message>
    <message>
        <source>ExifTool %1 at %2 is too old to be run safely: versions before 12.24 run code hidden in crafted images, and versions before 12.38 run commands hidden in file names. Install ExifTool 12.38 or newer (on Debian and Ubuntu: apt-get install libimage-exiftool-perl; elsewhere from exiftool.org) or put a newer exiftool beside Pelaro (tools/get-exiftool.sh in Pelaro&apos;s sources fetches a current one).</source>
        <translation>ExifTool %1 w %2 jest zbyt stary, aby można go było bezpiecznie uruchomić: wersje starsze niż 12.24 wykonują kod ukryty w spreparowanych obrazach, a wersje starsze niż 12.38 wykonują polecenia ukryte w nazwach plików. Należy zainstalować ExifTool 12.38 lub nowszy (w Debianie i Ubuntu: apt-get install libimage-exiftool-perl; w innych systemach ze strony exiftool.org) albo umieścić nowszy exiftool obok programu Pelaro (tools/get-exiftool.sh ze źródeł programu Pelaro pobiera aktualną wersję).</translation>
    </message>
    <message>
        <source>This output file exists already. Do you want to overwrite it?</source>
        <translation>Ten plik wynikowy już istnieje. Czy zastąpić go?</translation>
    </message>
    <message>
        <source>%1 output files exist already. Do you want to overwrite them?</source>
        <translation>Niektóre pliki wynikowe już istnieją (%1). Czy zastąpić je?</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>i jeszcze %1</translation>
    </message>
    <message>
        <source>No keeps them: their images are not cleaned and stay in the list.</source>
        <translation>„Nie” zachowuje je: odpowiadające im obrazy nie zostaną oczyszczone i pozostaną na liście.</translation>
    </message>
    <message>
        <source>cleaned, holds data that could not be removed</source>
        <translation>oczyszczono, zawiera dane, których nie udało się usunąć</translation>
    </message>
    <message>
        <source>failed, not cleaned</source>
        <translation>błąd, nie oczyszczono</translation>
    </message>
    <message>
        <source>skipped, not cleaned</source>
        <translation>pominięto, nie oczyszczono</translation>
    </message>
    <message>
        <source>not cleaned, the run was cancelled</source>
        <translation>nie oczyszczono, przebieg został anulowany</translation>
    </message>
    <message>
        <source>existing output kept, not cleaned</source>
        <translation>zachowano istniejący plik wynikowy, nie oczyszczono</translation>
    </message>
    <message>
        <source>cleaned, not checked</source>
        <translation>oczyszczono, nie sprawdzono</translation>
    </message>
    <message>
        <source>cleaned, keeps data you chose to keep</source>
        <translation>oczyszczono, zachowuje dane, które wybrano do zachowania</translation>
    </message>
    <message>
        <source>cleaned, nothing identifying left</source>
        <translation>oczyszczono, nie zostało nic identyfikującego</translation>
    </message>
    <message>
        <source>listed twice, cleaned once</source>
        <translation>na liście dwukrotnie, oczyszczono raz</translation>
    </message>
    <message>
        <source>1 file was not cleaned: its existing output was kept.</source>
        <translation>1 plik nie został oczyszczony: zachowano jego istniejący plik wynikowy.</translation>
    </message>
    <message>
        <source>%1 files were not cleaned: their existing outputs were kept.</source>
        <translation>Nie oczyszczono plików (%1): zachowano ich istniejące pliki wynikowe.</translation>
    </message>
    <message>
        <source>1 file was not cleaned and is still in the list.</source>
        <translation>1 plik nie został oczyszczony i nadal jest na liście.</translation>
    </message>
    <message>
        <source>%1 files were not cleaned and are still in the list.</source>
        <translation>Pliki, które nie zostały oczyszczone i nadal są na liście: %1.</translation>
    </message>
    <message>
        <source>Stopping the check...</source>
        <translation>Zatrzymywanie sprawdzania…</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Anulowanie…</translation>
    </message>
    <message>
        <source>Pelaro cannot use a private folder for its work files: %1. Set TEMP to a folder of your own.</source>
        <translation>Pelaro nie może użyć prywatnego katalogu na swoje pliki robocze: %1. Należy ustawić zmienną TEMP na własny katalog.</translation>
    </message>
    <message>
        <source>the output folder cannot be written to (%1)</source>
        <translation>nie można zapisywać w katalogu wyjściowym (%1)</translation>
    </message>
    <message>
        <source>The original was replaced by something else during the run</source>
        <translation>Oryginał został w trakcie przebiegu zastąpiony czymś innym</translation>
    </message>
    <message>
        <source>The cleaned copy could not be given the original&apos;s permissions (%1)</source>
        <translation>Nie udało się nadać oczyszczonej kopii uprawnień oryginału (%1)</translation>
    </message>
    <message>
        <source>Checking the files cleaned before the cancel...</source>
        <translation>Sprawdzanie plików oczyszczonych przed anulowaniem…</translation>
    </message>
    <message>
        <source>Counting tags...</source>
        <translation>Liczenie znaczników…</translation>
    </message>
    <message>
        <source>The file changed while it was being cleaned</source>
        <translation>Plik zmienił się podczas czyszczenia</translation>
    </message>
    <message>
        <source>The private folder the cleaned copy was written into was replaced during the run (%1); the copy was not used</source>
        <translation>Prywatny folder, do którego zapisano oczyszczoną kopię, został podmieniony w trakcie działania (%1); kopii nie użyto</translation>
    </message>
    <message>
        <source>The file could not be read safely in a folder other users may change (%1)</source>
        <translation>Nie udało się bezpiecznie odczytać pliku w folderze, który mogą zmieniać inni użytkownicy (%1)</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Anulowano.</translation>
    </message>
    <message>
        <source>ExifTool %1 at %2 is too old to be run safely: versions before 12.24 run code hidden in crafted images, and versions before 12.38 run commands hidden in file names. Put ExifTool 12.38 or newer (the Windows executable from exiftool.org, with its exiftool_files folder) beside Pelaro in its place.</source>
        <translation>ExifTool %1 w %2 jest zbyt stary, aby można go było bezpiecznie uruchomić: wersje starsze niż 12.24 wykonują kod ukryty w spreparowanych obrazach, a wersje starsze niż 12.38 wykonują polecenia ukryte w nazwach plików. Należy umieścić w jego miejscu ExifTool 12.38 lub nowszy (program dla Windows z exiftool.org wraz z folderem exiftool_files) obok Pelaro.</translation>
    </message>
    <message>
        <source>Side files...</source>
        <translation>Pliki towarzyszące...</translation>
    </message>
    <message>
        <source>The side file could not be cleaned: %1</source>
        <translation>Nie udało się oczyścić pliku towarzyszącego: %1</translation>
    </message>
</context>
<context>
    <name>ConsoleRunner</name>
    <message>
        <source>ExifTool was not found. Pelaro looked for %1 in its own folder (%2) and on the PATH. Install it (on Debian and Ubuntu: apt-get install libimage-exiftool-perl) or put %1 beside Pelaro.</source>
        <translation>Nie odnaleziono ExifTool. Pelaro szukał %1 we własnym katalogu (%2) i w ścieżce PATH. Należy go zainstalować (w Debianie i Ubuntu: apt-get install libimage-exiftool-perl) albo umieścić %1 obok programu Pelaro.</translation>
    </message>
    <message>
        <source>ExifTool was not found. Pelaro looked for %1 in its own folder (%2) and on the PATH. Put %1 (the Windows executable from exiftool.org, with its exiftool_files folder) beside Pelaro.</source>
        <translation>Nie znaleziono ExifTool. Pelaro szukał %1 we własnym folderze (%2) i w PATH. Umieść %1 (program dla Windows z exiftool.org wraz z folderem exiftool_files) obok Pelaro.</translation>
    </message>
</context>
<context>
    <name>ErrorInfo</name>
    <message>
        <source>Out of memory</source>
        <translation>Brak pamięci</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Indeks poza zakresem</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Błąd wewnętrzny</translation>
    </message>
</context>
<context>
    <name>ExecutePage</name>
    <message>
        <source>Processing images, please wait...</source>
        <translation>Przetwarzanie obrazów, proszę czekać…</translation>
    </message>
    <message>
        <source>%1 of 1 file</source>
        <translation>%1 z 1 pliku</translation>
    </message>
    <message>
        <source>%1 of %2 files</source>
        <translation>%1 z %2 plików</translation>
    </message>
    <message>
        <source>A few seconds left</source>
        <translation>Jeszcze kilka sekund</translation>
    </message>
    <message>
        <source>About %1 left</source>
        <translation>Pozostało około %1</translation>
    </message>
</context>
<context>
    <name>ExifToolCommand</name>
    <message>
        <source>Not sent to ExifTool: argument %1 holds a line break.</source>
        <translation>Nie wysłano do ExifTool: argument %1 zawiera znak końca wiersza.</translation>
    </message>
    <message>
        <source>Not sent to ExifTool: argument %1 (%2) would change how the commands are separated.</source>
        <translation>Nie wysłano do ExifTool: argument %1 (%2) zmieniłby sposób rozdzielania poleceń.</translation>
    </message>
</context>
<context>
    <name>ExifToolErrors</name>
    <message>
        <source>a temporary file of an earlier, interrupted run is in the way</source>
        <translation>przeszkadza plik tymczasowy z wcześniejszego, przerwanego przebiegu</translation>
    </message>
    <message>
        <source>a file of the output&apos;s name is in the way</source>
        <translation>przeszkadza plik o nazwie pliku wynikowego</translation>
    </message>
    <message>
        <source>the cleaned copy could not be written (is the disk full?)</source>
        <translation>nie można zapisać oczyszczonej kopii (czy dysk jest pełny?)</translation>
    </message>
    <message>
        <source>the output folder cannot be written to</source>
        <translation>nie można zapisywać w katalogu wyjściowym</translation>
    </message>
    <message>
        <source>the cleaned copy could not replace the original</source>
        <translation>oczyszczona kopia nie mogła zastąpić oryginału</translation>
    </message>
    <message>
        <source>the file could not be opened (was it moved or deleted?)</source>
        <translation>nie można otworzyć pliku (czy został przeniesiony lub usunięty?)</translation>
    </message>
    <message>
        <source>ExifTool cannot write this kind of file</source>
        <translation>ExifTool nie potrafi zapisywać plików tego rodzaju</translation>
    </message>
    <message>
        <source>the file is damaged or is not an image ExifTool can read</source>
        <translation>plik jest uszkodzony albo nie jest obrazem, który ExifTool potrafi odczytać</translation>
    </message>
    <message>
        <source>%1 (ExifTool: %2)</source>
        <translation>%1 (ExifTool: %2)</translation>
    </message>
    <message>
        <source>ExifTool reported an error</source>
        <translation>ExifTool zgłosił błąd</translation>
    </message>
    <message>
        <source>ExifTool reported: %1</source>
        <translation>Komunikat ExifTool: %1</translation>
    </message>
    <message>
        <source>the file is in use by another program, which lets no other program read it</source>
        <translation>plik jest używany przez inny program, który nie pozwala innym programom go odczytać</translation>
    </message>
</context>
<context>
    <name>ExifToolPool</name>
    <message>
        <source>Cancelled before it was handed to ExifTool.</source>
        <translation>Anulowano przed przekazaniem do ExifTool.</translation>
    </message>
</context>
<context>
    <name>ExifToolProcess</name>
    <message>
        <source> while working on %1 (file %2 of %3)</source>
        <translation> podczas przetwarzania %1 (plik %2 z %3)</translation>
    </message>
    <message>
        <source>Could not start ExifTool (%1): %2</source>
        <translation>Nie można uruchomić ExifTool (%1): %2</translation>
    </message>
    <message>
        <source>ExifTool (%1) ended with exit code %2 before the command was done%3.</source>
        <translation>ExifTool (%1) zakończył działanie%3 z kodem wyjścia %2, zanim polecenie zostało wykonane.</translation>
    </message>
    <message>
        <source>ExifTool (%1) ended abnormally%2: %3</source>
        <translation>ExifTool (%1) nieoczekiwanie zakończył działanie%2: %3</translation>
    </message>
    <message>
        <source>ExifTool (%1) made no progress for %2 s%3 and was stopped.</source>
        <translation>ExifTool (%1) nie robił postępów przez %2 s%3 i został zatrzymany.</translation>
    </message>
    <message>
        <source>ExifTool (%1) was stopped before the command was done%2, because it was shut down.</source>
        <translation>ExifTool (%1) został zatrzymany%2, zanim polecenie zostało wykonane, ponieważ był zamykany.</translation>
    </message>
</context>
<context>
    <name>FileAdding</name>
    <message>
        <source>Supported image types (%1);;All files (*.*)</source>
        <translation>Obsługiwane typy obrazów (%1);;Wszystkie pliki (*.*)</translation>
    </message>
    <message>
        <source>Select A Directory</source>
        <translation>Wybór katalogu</translation>
    </message>
</context>
<context>
    <name>FileOps</name>
    <message>
        <source>Windows error %1</source>
        <translation>Błąd systemu Windows %1</translation>
    </message>
    <message>
        <source>the copy is incomplete</source>
        <translation>kopia jest niekompletna</translation>
    </message>
    <message>
        <source>no folder given</source>
        <translation>nie podano katalogu</translation>
    </message>
    <message>
        <source>cannot create %1</source>
        <translation>nie można utworzyć %1</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>nie można utworzyć %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a folder (it may be a link somebody planted)</source>
        <translation>%1 nie jest katalogiem (może to być dowiązanie podłożone przez kogoś)</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 należy do innego użytkownika</translation>
    </message>
    <message>
        <source>cannot close %1 to other users: %2</source>
        <translation>nie można zablokować dostępu do %1 innym użytkownikom: %2</translation>
    </message>
    <message>
        <source>cannot set the permissions</source>
        <translation>nie można ustawić uprawnień</translation>
    </message>
    <message>
        <source>it is no regular file (it may be a link put there)</source>
        <translation>to nie jest zwykły plik (może to być umieszczone tam dowiązanie)</translation>
    </message>
    <message>
        <source>the file changed while it was read</source>
        <translation>plik zmienił się podczas odczytu</translation>
    </message>
</context>
<context>
    <name>FilesPage</name>
    <message>
        <source>Add &amp;Images</source>
        <translation>Dodaj &amp;obrazy</translation>
    </message>
    <message>
        <source>Add from &amp;Folder</source>
        <translation>Dodaj z &amp;katalogu</translation>
    </message>
    <message>
        <source>Doubleclick an image to view metadata</source>
        <translation>Dwukrotne kliknięcie obrazu wyświetla jego metadane</translation>
    </message>
    <message>
        <source>0 images</source>
        <translation>Obrazy: 0</translation>
    </message>
    <message>
        <source>%1 images</source>
        <translation>Obrazy: %1</translation>
    </message>
    <message>
        <source>Error adding file...</source>
        <translation>Błąd podczas dodawania pliku…</translation>
    </message>
    <message>
        <source>Error adding files: Error%1 (%2)</source>
        <translation>Błąd podczas dodawania plików: błąd %1 (%2)</translation>
    </message>
    <message>
        <source>Select a folder with images to add:</source>
        <translation>Wybierz katalog z obrazami do dodania:</translation>
    </message>
    <message>
        <source>Adding files...</source>
        <translation>Dodawanie plików…</translation>
    </message>
    <message>
        <source>%1 image</source>
        <translation>%1 obraz</translation>
    </message>
    <message>
        <source>1 tag</source>
        <translation>1 znacznik</translation>
    </message>
    <message>
        <source>%1 tags</source>
        <translation>znaczniki: %1</translation>
    </message>
    <message>
        <source>not an image ExifTool can read</source>
        <translation>to nie obraz, który ExifTool potrafi odczytać</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>tag count, then the note on a dated name</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>the file name holds a date</source>
        <translation>nazwa pliku zawiera datę</translation>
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
        <translation>Gotowe!</translation>
    </message>
    <message>
        <source>Open log file...</source>
        <translation>Otwórz plik dziennika…</translation>
    </message>
    <message>
        <source>Show what is left...</source>
        <translation>Pokaż, co pozostało…</translation>
    </message>
    <message>
        <source>Click here to open the destination folder...</source>
        <translation>Kliknij tutaj, aby otworzyć katalog docelowy…</translation>
    </message>
    <message>
        <source>The cleaned images are no longer listed: Back starts a new batch.</source>
        <translation>Oczyszczone obrazy nie są już na liście: „Wstecz” zaczyna nową partię.</translation>
    </message>
    <message>
        <source>Back returns to the list, which holds the images still to clean.</source>
        <translation>„Wstecz” wraca do listy z obrazami, które jeszcze trzeba oczyścić.</translation>
    </message>
</context>
<context>
    <name>FirstActivation</name>
    <message>
        <source>Because of a bug in Windows 7, your system is using a font set that is too large for your current DPI settings. This may cause Pelaro (and other applications) to look distorted. Although only a visual problem, I recommend you to fix this problem, and will now open a page with help!</source>
        <translation>Z powodu błędu w systemie Windows 7 Twój system używa zestawu czcionek, który jest zbyt duży dla bieżących ustawień DPI. Przez to Pelaro (i inne programy) mogą wyglądać na zniekształcone. Choć jest to problem wyłącznie wizualny, zalecam jego usunięcie — za chwilę zostanie otwarta strona z pomocą!</translation>
    </message>
    <message>
        <source>Important Information</source>
        <translation>Ważna informacja</translation>
    </message>
    <message>
        <source>Adding files...</source>
        <translation>Dodawanie plików…</translation>
    </message>
    <message>
        <source>No files to process...</source>
        <translation>Brak plików do przetworzenia…</translation>
    </message>
    <message>
        <source>No files to process in %1</source>
        <translation>Brak plików do przetworzenia w %1</translation>
    </message>
    <message>
        <source>The stored options do not allow a run: %1</source>
        <translation>Zapisane opcje nie pozwalają na przebieg: %1</translation>
    </message>
    <message>
        <source>The folder to clean does not exist: %1</source>
        <translation>Katalog do oczyszczenia nie istnieje: %1</translation>
    </message>
    <message>
        <source>Interrupted before anything was cleaned.</source>
        <translation>Przerwano, zanim cokolwiek zostało oczyszczone.</translation>
    </message>
    <message>
        <source>Pelaro cannot find these files or folders:

%1</source>
        <translation>Pelaro nie może znaleźć tych plików lub katalogów:

%1</translation>
    </message>
</context>
<context>
    <name>HeldFolder</name>
    <message>
        <source>not a folder</source>
        <translation>to nie jest folder</translation>
    </message>
    <message>
        <source>the folder belongs to another user, who could replace what Pelaro makes in it; choose a folder of your own</source>
        <translation>folder należy do innego użytkownika, który mógłby podmienić to, co Pelaro w nim tworzy; wybierz własny folder</translation>
    </message>
    <message>
        <source>other users may rename what is in the folder (it is writable by others and not sticky); choose a folder of your own</source>
        <translation>inni użytkownicy mogą zmieniać nazwy tego, co jest w folderze (inni mogą w nim zapisywać i nie jest „sticky”); wybierz własny folder</translation>
    </message>
    <message>
        <source>the folder made was replaced at once</source>
        <translation>utworzony folder został natychmiast podmieniony</translation>
    </message>
    <message>
        <source>it is no longer the folder Pelaro made</source>
        <translation>to już nie jest folder utworzony przez Pelaro</translation>
    </message>
    <message>
        <source>it was replaced by a link or a file</source>
        <translation>został zastąpiony dowiązaniem lub plikiem</translation>
    </message>
    <message>
        <source>it was replaced by another folder</source>
        <translation>został zastąpiony innym folderem</translation>
    </message>
    <message>
        <source>its owner or access was changed</source>
        <translation>zmieniono jego właściciela lub uprawnienia</translation>
    </message>
</context>
<context>
    <name>ImageFiles</name>
    <message>
        <source>1 file left out that is a cleaned copy of another image there</source>
        <translation>Pominięto 1 plik, który jest oczyszczoną kopią innego obrazu z tego samego katalogu</translation>
    </message>
    <message>
        <source>%1 files left out that are cleaned copies of other images there</source>
        <translation>Pominięte pliki, które są oczyszczonymi kopiami innych obrazów z tego samego katalogu: %1</translation>
    </message>
    <message>
        <source>1 link left out, as a link in a folder may lead anywhere</source>
        <translation>Pominięto 1 dowiązanie, ponieważ dowiązanie w katalogu może prowadzić gdziekolwiek</translation>
    </message>
    <message>
        <source>%1 links left out, as a link in a folder may lead anywhere</source>
        <translation>Pominięte dowiązania (dowiązanie w katalogu może prowadzić gdziekolwiek): %1</translation>
    </message>
</context>
<context>
    <name>InputPins</name>
    <message>
        <source>there is no private work folder</source>
        <translation>brak prywatnego folderu roboczego</translation>
    </message>
</context>
<context>
    <name>MetadataPage</name>
    <message>
        <source>&amp;All supported</source>
        <translation>Wszystkie &amp;obsługiwane</translation>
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
        <translation>&amp;Miniatura Exif</translation>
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
        <translation>&amp;Profil ICC</translation>
    </message>
    <message>
        <source>P&amp;S Tag &amp;&amp; Thumb</source>
        <translation>Znacznik P&amp;S &amp;&amp; miniatura</translation>
    </message>
    <message>
        <source>Ge&amp;oTIFF</source>
        <translation>Geo&amp;TIFF</translation>
    </message>
    <message>
        <source>APP1&amp;4</source>
        <translation>APP1&amp;4</translation>
    </message>
    <message>
        <source>All Ot&amp;her</source>
        <translation>Wszystkie i&amp;nne</translation>
    </message>
    <message>
        <source>Disclaimer: This program can not guarantee full support for all above tags in image formats other than JPEG. RAW images are especially complicated. You should check the produced images to make sure that undesired metadata has been removed. See the manual for more information.</source>
        <translation>Uwaga: ten program nie gwarantuje pełnej obsługi wszystkich powyższych znaczników w formatach obrazów innych niż JPEG. Szczególnie skomplikowane są obrazy RAW. Należy sprawdzić utworzone obrazy, aby upewnić się, że niepożądane metadane zostały usunięte. Więcej informacji znajduje się w podręczniku.</translation>
    </message>
    <message>
        <source>Metadata to remove:</source>
        <translation>Metadane do usunięcia:</translation>
    </message>
    <message>
        <source>Tiff IFD&amp;0</source>
        <translation>Tiff IFD&amp;0</translation>
    </message>
    <message>
        <source>Choose at least one kind of metadata to remove.</source>
        <translation>Wybierz co najmniej jeden rodzaj metadanych do usunięcia.</translation>
    </message>
</context>
<context>
    <name>MetadataViewer</name>
    <message>
        <source>There was an error reading the file...

%1</source>
        <translation>Wystąpił błąd podczas odczytu pliku…

%1</translation>
    </message>
    <message>
        <source>There was an error reading the file...

%1: %2</source>
        <translation>Wystąpił błąd podczas odczytu pliku…

%1: %2</translation>
    </message>
    <message>
        <source>Changed since this run cleaned it: what follows is not the file the run wrote.</source>
        <translation>Zmieniony po oczyszczeniu w tym przebiegu: poniżej nie jest plik zapisany przez przebieg.</translation>
    </message>
</context>
<context>
    <name>OutputPage</name>
    <message>
        <source>&amp;Overwrite original</source>
        <translation>&amp;Nadpisz oryginał</translation>
    </message>
    <message>
        <source>Save cleaned images in this fol&amp;der:</source>
        <translation>Zapisz oczyszczone obrazy w tym &amp;katalogu:</translation>
    </message>
    <message>
        <source>Add &amp;prefix:</source>
        <translation>Dodaj &amp;przedrostek:</translation>
    </message>
    <message>
        <source>Add s&amp;uffix:</source>
        <translation>Dodaj przyros&amp;tek:</translation>
    </message>
    <message>
        <source>C&amp;reate Folder</source>
        <translation>&amp;Utwórz katalog</translation>
    </message>
    <message>
        <source>Output Mode:</source>
        <translation>Tryb zapisu:</translation>
    </message>
    <message>
        <source>Select output folder:</source>
        <translation>Wybierz katalog wyjściowy:</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Nie można utworzyć katalogu %1.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Katalog %1 nie istnieje.</translation>
    </message>
    <message>
        <source>The prefix %1; it must be a plain part of a file name.</source>
        <translation>Przedrostek %1; musi być zwykłą częścią nazwy pliku.</translation>
    </message>
    <message>
        <source>The suffix %1; it must be a plain part of a file name.</source>
        <translation>Przyrostek %1; musi być zwykłą częścią nazwy pliku.</translation>
    </message>
    <message>
        <source>Keep the original names</source>
        <translation>Zachowaj oryginalne nazwy</translation>
    </message>
    <message>
        <source>Numbered: photo-0001, photo-0002 ...</source>
        <translation>Numerowane: photo-0001, photo-0002...</translation>
    </message>
    <message>
        <source>Random names</source>
        <translation>Losowe nazwy</translation>
    </message>
    <message>
        <source>Output na&amp;mes:</source>
        <translation>Nazwy p&amp;lików:</translation>
    </message>
    <message>
        <source>Only cleaned copies get new names: the originals keep theirs.</source>
        <translation>Nowe nazwy otrzymują tylko oczyszczone kopie: oryginały zachowują swoje.</translation>
    </message>
    <message>
        <source>Keep them as they are</source>
        <translation>Zostawić bez zmian</translation>
    </message>
    <message>
        <source>Clean them too</source>
        <translation>Również oczyścić</translation>
    </message>
    <message>
        <source>Leave them out</source>
        <translation>Pominąć</translation>
    </message>
    <message>
        <source>Files beside a photo with its name (.xmp, .aae, .thm, .srt, .c2pa) carry its data too.</source>
        <translation>Pliki obok zdjęcia o tej samej nazwie (.xmp, .aae, .thm, .srt, .c2pa) również zawierają jego dane.</translation>
    </message>
    <message>
        <source>Side &amp;files:</source>
        <translation>Pliki towarzy&amp;szące:</translation>
    </message>
</context>
<context>
    <name>ProblemFiles</name>
    <message>
        <source>the folder %1 does not exist and cannot be created</source>
        <translation>katalog %1 nie istnieje i nie można go utworzyć</translation>
    </message>
    <message>
        <source>%1 is taken in %2</source>
        <translation>nazwa %1 jest już zajęta w %2</translation>
    </message>
    <message>
        <source>The failed file could not be moved away (%1)</source>
        <translation>Nie można przenieść pliku, którego nie udało się przetworzyć (%1)</translation>
    </message>
    <message>
        <source>1 problem file was moved to recycle bin.</source>
        <translation>Przeniesiono 1 problematyczny plik do kosza.</translation>
    </message>
    <message>
        <source>%1 problem files were moved to recycle bin.</source>
        <translation>Problematyczne pliki przeniesione do kosza: %1.</translation>
    </message>
    <message>
        <source>1 problem file was moved to the folder %1.</source>
        <translation>Przeniesiono 1 problematyczny plik do katalogu %1.</translation>
    </message>
    <message>
        <source>1 problem file was moved to the trash.</source>
        <translation>Przeniesiono 1 problematyczny plik do kosza.</translation>
    </message>
    <message>
        <source>%1 problem files were moved to the folder %2.</source>
        <translation>Problematyczne pliki przeniesione do katalogu %2: %1.</translation>
    </message>
    <message>
        <source>%1 problem files were moved to the trash.</source>
        <translation>Problematyczne pliki przeniesione do kosza: %1.</translation>
    </message>
</context>
<context>
    <name>ProblemReport</name>
    <message>
        <source>Files that could not be cleaned:</source>
        <translation>Pliki, których nie udało się oczyścić:</translation>
    </message>
    <message>
        <source>Files that were left out:</source>
        <translation>Pominięte pliki:</translation>
    </message>
    <message>
        <source>The log of the run:
</source>
        <translation>Dziennik przebiegu:
</translation>
    </message>
    <message>
        <source>(There is no log: the last run reported no problems.)
</source>
        <translation>(Brak dziennika: ostatni przebieg nie zgłosił żadnych problemów.)
</translation>
    </message>
</context>
<context>
    <name>RawFiles</name>
    <message>
        <source>1 file is a camera RAW file</source>
        <translation>1 plik to plik RAW z aparatu</translation>
    </message>
    <message>
        <source>%1 files are camera RAW files</source>
        <translation>Pliki RAW z aparatu (%1)</translation>
    </message>
    <message>
        <source>: removing all metadata or Exif (with the maker notes) can leave RAW files other than DNG unreadable by raw converters, as ExifTool&apos;s documentation warns. Clean copies and keep the originals.</source>
        <translation>: usunięcie wszystkich metadanych lub Exif (razem z danymi producenta) może sprawić, że programy do wywoływania RAW nie odczytają plików RAW innych niż DNG, przed czym ostrzega dokumentacja ExifTool. Należy oczyszczać kopie i zachować oryginały.</translation>
    </message>
</context>
<context>
    <name>ReadyPage</name>
    <message>
        <source>Ready to start</source>
        <translation>Gotowy do rozpoczęcia</translation>
    </message>
    <message>
        <source>The program has now collected enough information to begin processing the images.</source>
        <translation>Program zebrał już wystarczająco dużo informacji, aby rozpocząć przetwarzanie obrazów.</translation>
    </message>
    <message>
        <source>Press &apos;start&apos; to begin!</source>
        <translation>Kliknij „Rozpocznij”, aby zacząć!</translation>
    </message>
    <message>
        <source>Skip this &amp;page in the future.</source>
        <translation>&amp;Pomijaj tę stronę w przyszłości.</translation>
    </message>
</context>
<context>
    <name>ReadySummary</name>
    <message>
        <source>all metadata ExifTool supports</source>
        <translation>wszystkie metadane obsługiwane przez ExifTool</translation>
    </message>
    <message>
        <source>Exif</source>
        <translation>Exif</translation>
    </message>
    <message>
        <source>PS Tag &amp; Thumb</source>
        <translation>znacznik PS i miniatura</translation>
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
        <translation>wszystkie inne</translation>
    </message>
    <message>
        <source>Exif Thumb</source>
        <translation>miniatura Exif</translation>
    </message>
    <message>
        <source>XMP</source>
        <translation>XMP</translation>
    </message>
    <message>
        <source>ICC Profile</source>
        <translation>profil ICC</translation>
    </message>
    <message>
        <source>1 image will be cleaned.</source>
        <translation>1 obraz zostanie oczyszczony.</translation>
    </message>
    <message>
        <source>%1 images will be cleaned.</source>
        <translation>Obrazy do oczyszczenia: %1.</translation>
    </message>
    <message>
        <source>The originals will be replaced by their cleaned versions; the metadata removed from them cannot be brought back.</source>
        <translation>Oryginały zostaną zastąpione oczyszczonymi wersjami; usuniętych z nich metadanych nie będzie można przywrócić.</translation>
    </message>
    <message>
        <source>The cleaned copies go to the folder %1; the originals stay as they are.</source>
        <translation>Oczyszczone kopie trafią do katalogu %1; oryginały pozostaną bez zmian.</translation>
    </message>
    <message>
        <source>The cleaned copies are saved beside the originals with the prefix &quot;%1&quot;; the originals stay as they are.</source>
        <translation>Oczyszczone kopie zostaną zapisane obok oryginałów z przedrostkiem „%1”; oryginały pozostaną bez zmian.</translation>
    </message>
    <message>
        <source>The cleaned copies are saved beside the originals with the suffix &quot;%1&quot;; the originals stay as they are.</source>
        <translation>Oczyszczone kopie zostaną zapisane obok oryginałów z przyrostkiem „%1”; oryginały pozostaną bez zmian.</translation>
    </message>
    <message>
        <source>The cleaned files get the file date you set.</source>
        <translation>Oczyszczone pliki otrzymają ustawioną datę pliku.</translation>
    </message>
    <message>
        <source>The cleaned files get random file dates.</source>
        <translation>Oczyszczone pliki otrzymają losowe daty.</translation>
    </message>
    <message>
        <source>Originals that cannot be cleaned are moved to the recycle bin.</source>
        <translation>Oryginały, których nie da się oczyścić, zostaną przeniesione do kosza.</translation>
    </message>
    <message>
        <source>Originals that cannot be cleaned are moved to %1.</source>
        <translation>Oryginały, których nie da się oczyścić, zostaną przeniesione do %1.</translation>
    </message>
    <message>
        <source>Tiff IFD0</source>
        <translation>Tiff IFD0</translation>
    </message>
    <message>
        <source>Originals that cannot be cleaned are moved to the trash.</source>
        <translation>Oryginały, których nie da się oczyścić, zostaną przeniesione do kosza.</translation>
    </message>
    <message>
        <source>To be removed: %1.</source>
        <translation>Do usunięcia: %1.</translation>
    </message>
    <message>
        <source>The cleaned files get the file date %1.</source>
        <translation>Oczyszczone pliki otrzymają datę pliku %1.</translation>
    </message>
    <message>
        <source>The copies are numbered in the order of the list: photo-0001, photo-0002 ...</source>
        <translation>Kopie są numerowane w kolejności listy: photo-0001, photo-0002...</translation>
    </message>
    <message>
        <source>Each copy gets a random name.</source>
        <translation>Każda kopia otrzymuje losową nazwę.</translation>
    </message>
    <message>
        <source>The images&apos; XMP, THM and SRT side files are cleaned with them; AAE and C2PA are not rewritten.</source>
        <translation>Pliki towarzyszące XMP, THM i SRT obrazów są czyszczone razem z nimi; AAE i C2PA nie są przepisywane.</translation>
    </message>
    <message>
        <source>No side file is written beside the copies.</source>
        <translation>Obok kopii nie jest zapisywany żaden plik towarzyszący.</translation>
    </message>
</context>
<context>
    <name>ResetDate</name>
    <message>
        <source>The date and time the cleaned files get (1980 to 2100):</source>
        <translation>Data i godzina, które otrzymają oczyszczone pliki (od 1980 do 2100):</translation>
    </message>
    <message>
        <source>Set Date and Time</source>
        <translation>Ustaw datę i godzinę</translation>
    </message>
</context>
<context>
    <name>ResultList</name>
    <message>
        <source>This run: %1</source>
        <translation>Ten przebieg: %1</translation>
    </message>
    <message>
        <source>The check found nothing identifying.</source>
        <translation>Sprawdzanie nie wykazało niczego identyfikującego.</translation>
    </message>
    <message>
        <source>%1 → %2 tags</source>
        <translation>znaczniki: %1 → %2</translation>
    </message>
    <message>
        <source>tags before: %1</source>
        <translation>znaczniki przed: %1</translation>
    </message>
    <message>
        <source>tags left: %1</source>
        <translation>pozostałe znaczniki: %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>%1 cannot be read</source>
        <translation>nie można odczytać %1</translation>
    </message>
    <message>
        <source>the settings in %1 cannot be written</source>
        <translation>nie można zapisać ustawień w %1</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 jest tylko do odczytu</translation>
    </message>
    <message>
        <source>no private folder could be made in the user&apos;s cache folder</source>
        <translation>nie można utworzyć prywatnego katalogu w katalogu pamięci podręcznej użytkownika</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>the settings store is not a regular file</source>
        <translation>magazyn ustawień nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>%1 is larger than %2 KB, far more than Pelaro&apos;s settings take; it was not read, and the default settings are used.</source>
        <translation>%1 ma ponad %2 KB, znacznie więcej, niż zajmują ustawienia Pelaro; nie został odczytany i używane są ustawienia domyślne.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 KB, far more than Pelaro&apos;s settings take; it is left as it is.</source>
        <translation>%1 ma ponad %2 KB, znacznie więcej, niż zajmują ustawienia Pelaro; pozostaje bez zmian.</translation>
    </message>
</context>
<context>
    <name>StagingFolders</name>
    <message>
        <source>no private folder could be made</source>
        <translation>nie udało się utworzyć prywatnego katalogu</translation>
    </message>
    <message>
        <source>%1 cannot be made: %2</source>
        <translation>nie można utworzyć %1: %2</translation>
    </message>
    <message>
        <source>the lock cannot be taken</source>
        <translation>nie można założyć blokady</translation>
    </message>
    <message>
        <source>the output folder was moved or replaced during the run</source>
        <translation>folder wyjściowy został przeniesiony lub podmieniony w trakcie działania</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>folder jest tylko do odczytu</translation>
    </message>
</context>
<context>
    <name>TextViewer</name>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Znajdź:</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Następny</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>Zapisz &amp;jako…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Pliki tekstowe (*.txt);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>The text could not be saved to %1: %2</source>
        <translation>Nie można zapisać tekstu w %1: %2</translation>
    </message>
    <message>
        <source>no match</source>
        <translation>brak wyników</translation>
    </message>
    <message>
        <source>(binary data, %1 bytes)</source>
        <translation>(dane binarne, bajty: %1)</translation>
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
        <translation>Exif to standardowy format metadanych, w którym aparaty cyfrowe zapisują informacje o zdjęciu, miejscu wykonania, ustawieniach aparatu itp. Występuje w obrazach JPG, TIFF, PNG, MIFF i HDP, a także w wielu obrazach RAW opartych na formacie TIFF.</translation>
    </message>
    <message>
        <source>Exif GPS</source>
        <translation>Exif GPS</translation>
    </message>
    <message>
        <source>GeoLocation data is used to store information about the location where the photo was taken. The GPS tags are part of the EXIF standard, and are stored in a separate section within the EXIF information.</source>
        <translation>Dane geolokalizacyjne (GeoLocation) przechowują informacje o miejscu, w którym zrobiono zdjęcie. Znaczniki GPS należą do standardu EXIF i są zapisywane w osobnej sekcji informacji EXIF.</translation>
    </message>
    <message>
        <source>Exif thumbnail image</source>
        <translation>Miniatura Exif</translation>
    </message>
    <message>
        <source>A thumbnail is a small representation of the image that can be used to quickly display a preview of the image.</source>
        <translation>Miniatura to małe odwzorowanie obrazu, które pozwala szybko wyświetlić jego podgląd.</translation>
    </message>
    <message>
        <source>ICC Color Profile</source>
        <translation>Profil kolorów ICC</translation>
    </message>
    <message>
        <source>ICC profile information is used in many different file types including JPEG, TIFF, PDF, Photoshop, PNG, MIFF, PICT and some RAW formats. Removing this tag may change the color appearance of the image.</source>
        <translation>Informacje o profilu ICC występują w wielu typach plików, m.in. JPEG, TIFF, PDF, Photoshop, PNG, MIFF, PICT i niektórych formatach RAW. Usunięcie tego znacznika może zmienić kolorystykę obrazu.</translation>
    </message>
    <message>
        <source>XMP</source>
        <translation>XMP</translation>
    </message>
    <message>
        <source>XMP is a metadata format which is being pushed by Adobe. Information in this format can be embedded in many different image file types including JPG, JP2, TIFF, GIF, EPS, PDF, PSD, DNG, PNG, DJVU and MIFF, as well as videos and audio formats.</source>
        <translation>XMP to format metadanych promowany przez firmę Adobe. Informacje w tym formacie mogą być osadzone w wielu typach plików graficznych, m.in. JPG, JP2, TIFF, GIF, EPS, PDF, PSD, DNG, PNG, DJVU i MIFF, a także w formatach wideo i audio.</translation>
    </message>
    <message>
        <source>IPTC</source>
        <translation>IPTC</translation>
    </message>
    <message>
        <source>This is an older meta information format that is slowly being phased out in favor of XMP. IPTC information may be embedded in JPG, TIFF, PNG, MIFF, PS, PDF, PSD and DNG images.</source>
        <translation>To starszy format metadanych, stopniowo wypierany przez XMP. Informacje IPTC mogą być osadzone w obrazach JPG, TIFF, PNG, MIFF, PS, PDF, PSD i DNG.</translation>
    </message>
    <message>
        <source>All other supported</source>
        <translation>Wszystkie inne obsługiwane</translation>
    </message>
    <message>
        <source>This includes the Jpeg Comment, AFCP, CanonVRD, FotoStation, PhotoMechanic, MIE, Ducky and MakerNotes.</source>
        <translation>Obejmuje komentarz JPEG, AFCP, CanonVRD, FotoStation, PhotoMechanic, MIE, Ducky i MakerNotes.</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Przedrostek</translation>
    </message>
    <message>
        <source>The prefix text is added IN FRONT of the current filename, in order to create a new image file.</source>
        <translation>Tekst przedrostka jest dodawany PRZED bieżącą nazwą pliku, aby utworzyć nowy plik obrazu.</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Przyrostek</translation>
    </message>
    <message>
        <source>The suffix text is added AFTER of the current filename, in order to create a new image file.</source>
        <translation>Tekst przyrostka jest dodawany ZA bieżącą nazwą pliku, aby utworzyć nowy plik obrazu.</translation>
    </message>
    <message>
        <source>Photoshop Tag &amp; Thumbnail</source>
        <translation>Znacznik Photoshop i miniatura</translation>
    </message>
    <message>
        <source>Photoshop tags are found in PSD files, as well as inside embedded Photoshop information in many other file types (JPEG, TIFF, PDF, PNG to name a few). Removing this tag will also remove the IPTC tag.</source>
        <translation>Znaczniki Photoshop występują w plikach PSD, a także w osadzonych informacjach programu Photoshop w wielu innych typach plików (np. JPEG, TIFF, PDF, PNG). Usunięcie tego znacznika usuwa również znacznik IPTC.</translation>
    </message>
    <message>
        <source>Remove all supported tags</source>
        <translation>Usuń wszystkie obsługiwane znaczniki</translation>
    </message>
    <message>
        <source>Use this option to make sure that you remove as much metadata information as possible! There is one exception: The Adobe APP14 is not removed because doing so may change the image apperance.</source>
        <translation>Ta opcja pozwala usunąć jak najwięcej metadanych! Jest jeden wyjątek: znacznik Adobe APP14 nie jest usuwany, ponieważ jego usunięcie może zmienić wygląd obrazu.</translation>
    </message>
    <message>
        <source>Obfuscate file dates</source>
        <translation>Maskowanie dat plików</translation>
    </message>
    <message>
        <source>The date of the image file can potentially reveal information about when the image was taken and/or modified. This option will set the file&apos;s Created, Modified and Accessed dates to a new date (defaults: 1980-2010 for random dates and 1980-01-01 00:00:00 for the specific date). Please note that dates may change when the file is later altered, move, copied etc.</source>
        <translation>Data pliku obrazu może zdradzić, kiedy zdjęcie zostało wykonane lub zmienione. Ta opcja ustawia datę utworzenia, modyfikacji i ostatniego dostępu pliku na nową datę (domyślnie: 1980-2010 dla dat losowych i 1980-01-01 00:00:00 dla konkretnej daty). Daty mogą się zmienić, gdy plik zostanie później zmieniony, przeniesiony, skopiowany itp.</translation>
    </message>
    <message>
        <source>Move erroneous files</source>
        <translation>Przenoszenie błędnych plików</translation>
    </message>
    <message>
        <source>If there was an error and the file could not be processed (as indicated by the logs), this allows you to move the original file to a folder or delete it. Note that if you choose to move the file to a folder, and another file with the same name already exists, the file will not be moved. Note: This does not apply to warnings, only errors. Files with warnings will still be processed, but may be visible in the logs.</source>
        <translation>Jeśli wystąpił błąd i pliku nie udało się przetworzyć (co widać w dziennikach), ta opcja pozwala przenieść oryginalny plik do katalogu albo go usunąć. Jeśli wybrano przeniesienie do katalogu, a znajduje się w nim już plik o tej samej nazwie, plik nie zostanie przeniesiony. Uwaga: dotyczy to wyłącznie błędów, nie ostrzeżeń. Pliki z ostrzeżeniami są przetwarzane, ale mogą pojawić się w dziennikach.</translation>
    </message>
    <message>
        <source>GeoTIFF</source>
        <translation>GeoTIFF</translation>
    </message>
    <message>
        <source>GeoLocation data is used to store information about the location where the photo was taken. GeoTIFF is used by TIFF files or image formats based on the TIFF file format.</source>
        <translation>Dane geolokalizacyjne (GeoLocation) przechowują informacje o miejscu, w którym zrobiono zdjęcie. GeoTIFF jest używany w plikach TIFF i w formatach obrazów opartych na formacie TIFF.</translation>
    </message>
    <message>
        <source>Adobe APP14</source>
        <translation>Adobe APP14</translation>
    </message>
    <message>
        <source>This tag is present in JPEG files and contains encoding information. If removed, the image apperance may be altered. Because of this it is not recommended to remove. It contains no personal information, but does indicate that an Adobe product has been used.</source>
        <translation>Ten znacznik występuje w plikach JPEG i zawiera informacje o kodowaniu. Jego usunięcie może zmienić wygląd obrazu, dlatego nie jest zalecane. Nie zawiera danych osobowych, ale wskazuje, że użyto produktu firmy Adobe.</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>Dodaj obrazy</translation>
    </message>
    <message>
        <source>Add Images from Folder</source>
        <translation>Dodaj obrazy z katalogu</translation>
    </message>
    <message>
        <source>Same as above, but you choose a folder and the program will add all images found in this folder and its sub-folders.</source>
        <translation>Podobnie jak wyżej, ale wybiera się katalog, a program dodaje wszystkie obrazy znalezione w tym katalogu i jego podkatalogach.</translation>
    </message>
    <message>
        <source>Keep image orientation</source>
        <translation>Zachowaj orientację obrazu</translation>
    </message>
    <message>
        <source>A photo taken with the camera turned is stored on its side, with a tag (Orientation) that tells viewers to turn it upright. Removing all metadata removes that tag too, and the photo then appears on its side. When this is ticked, the Orientation tag is written back into the cleaned file, and nothing else is kept.</source>
        <translation>Zdjęcie zrobione obróconym aparatem jest zapisywane „na boku”, ze znacznikiem (Orientation), który każe przeglądarkom obrócić je do pionu. Usunięcie wszystkich metadanych usuwa też ten znacznik i zdjęcie wyświetla się wtedy na boku. Gdy ta opcja jest zaznaczona, znacznik Orientation jest ponownie zapisywany w oczyszczonym pliku, a nic innego nie zostaje zachowane.</translation>
    </message>
    <message>
        <source>Clear the file list</source>
        <translation>Wyczyść listę plików</translation>
    </message>
    <message>
        <source>Remove selected files</source>
        <translation>Usuń zaznaczone pliki</translation>
    </message>
    <message>
        <source>Browse for a folder to put the cleaned images in...</source>
        <translation>Wybierz katalog na oczyszczone obrazy…</translation>
    </message>
    <message>
        <source>Remove Tiff IFD0 data</source>
        <translation>Usuń dane Tiff IFD0</translation>
    </message>
    <message>
        <source>Tiff images can contain information in the first data chunk (IFD0), separate from other tags. This applies to TIFF files as well as image types based on the TIFF file format: ARQ, ARW, CR2, DNG, ERF, EXIF, FFF, HDP, WDP, JXR, IIQ, MEF, MOS, NEF, NRW, ORF, ORI, PEF, RW2, RWL, SR2 &amp; SRW.</source>
        <translation>Obrazy Tiff mogą zawierać informacje w pierwszym bloku danych (IFD0), oddzielnie od innych znaczników. Dotyczy to plików TIFF oraz typów obrazów opartych na formacie TIFF: ARQ, ARW, CR2, DNG, ERF, EXIF, FFF, HDP, WDP, JXR, IIQ, MEF, MOS, NEF, NRW, ORF, ORI, PEF, RW2, RWL, SR2 &amp; SRW.</translation>
    </message>
    <message>
        <source>Click here to add images, or drag and drop them onto the file list to the right.<byte value="xd"/>
<byte value="xd"/>
This program is primarily designed to work on JPEG images, but also works with other file formats, including: ARQ, ARW, CR2, CR3, CRW, CIFF, CS1, DCP, DNG, EPS, EPSF, FFF, FLIF, IND, INSP, ERF, HDP, HEIC, HEIF, WDP, JP2, JPX, JPEG, JXL, MEF, MIE, MOS, MPO, MRW, NEF, NRW, ORF, ORI, PEF, PS, PSB, RAF, RAW, RW2, RWL, SR2, SRW, THM, TIFF, VRD, X3F, WebP, AVIF, GIF &amp; APNG.<byte value="xd"/>
<byte value="xd"/>
Videos (MP4, MOV, M4V, 3GP &amp; 3G2) are cleaned of their metadata (GPS, dates, device, XMP), not re-encoded: the picture and sound stay exactly as they are.</source>
        <translation>Kliknij tutaj, aby dodać obrazy, lub przeciągnij je i upuść na listę plików po prawej stronie.<byte value="xd"/>
<byte value="xd"/>
Ten program jest przeznaczony przede wszystkim do obrazów JPEG, ale działa też z innymi formatami plików, m.in.: ARQ, ARW, CR2, CR3, CRW, CIFF, CS1, DCP, DNG, EPS, EPSF, FFF, FLIF, IND, INSP, ERF, HDP, HEIC, HEIF, WDP, JP2, JPX, JPEG, JXL, MEF, MIE, MOS, MPO, MRW, NEF, NRW, ORF, ORI, PEF, PS, PSB, RAF, RAW, RW2, RWL, SR2, SRW, THM, TIFF, VRD, X3F, WebP, AVIF, GIF &amp; APNG.<byte value="xd"/>
<byte value="xd"/>
Z filmów (MP4, MOV, M4V, 3GP &amp; 3G2) usuwane są metadane (GPS, daty, urządzenie, XMP) bez ponownego kodowania: obraz i dźwięk pozostają dokładnie takie, jakie były.</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>the recycle bin refused it</source>
        <translation>kosz nie przyjął pliku</translation>
    </message>
    <message>
        <source>no home folder to keep a trash in</source>
        <translation>brak katalogu domowego, w którym można by utworzyć kosz</translation>
    </message>
    <message>
        <source>the trash folder %1 cannot be used</source>
        <translation>nie można użyć katalogu kosza %1</translation>
    </message>
    <message>
        <source>no free name in the trash %1</source>
        <translation>brak wolnej nazwy w koszu %1</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <source>Welcome to Pelaro!</source>
        <translation>Witamy w programie Pelaro!</translation>
    </message>
    <message>
        <source>This program deletes metadata tags and thumbnails from inside image files. This helps to protect your online privacy, as well as saving disk space. Click &apos;next&apos; to begin.</source>
        <translation>Ten program usuwa znaczniki metadanych i miniatury z plików obrazów. Pomaga to chronić prywatność w internecie, a przy okazji oszczędza miejsce na dysku. Kliknij „Dalej”, aby rozpocząć.</translation>
    </message>
    <message>
        <source>Homepage:</source>
        <translation>Strona domowa:</translation>
    </message>
</context>
<context>
    <name>WhatIsLeft</name>
    <message>
        <source>%1 tags in %2</source>
        <translation>Znaczniki w %2: %1</translation>
    </message>
    <message>
        <source>kept by your choice</source>
        <translation>zachowane zgodnie z wyborem</translation>
    </message>
    <message>
        <source>could not be removed (%1)</source>
        <translation>nie udało się usunąć (%1)</translation>
    </message>
    <message>
        <source>an attribute the file system keeps beside the file, not image metadata</source>
        <translation>atrybut przechowywany przez system plików obok pliku, a nie metadane obrazu</translation>
    </message>
    <message>
        <source>part of the RAW format</source>
        <translation>część formatu RAW</translation>
    </message>
    <message>
        <source>part of the TIFF structure</source>
        <translation>część struktury TIFF</translation>
    </message>
    <message>
        <source>ExifTool left it in the file although its category was ticked</source>
        <translation>ExifTool pozostawił to w pliku, choć jego kategoria była zaznaczona</translation>
    </message>
    <message>
        <source>1 file still holds identifying metadata.</source>
        <translation>1 plik nadal zawiera metadane identyfikujące.</translation>
    </message>
    <message>
        <source>%1 files still hold identifying metadata.</source>
        <translation>Pliki, które nadal zawierają metadane identyfikujące: %1.</translation>
    </message>
    <message>
        <source>All cleaned files are free of identifying metadata.</source>
        <translation>Żaden z oczyszczonych plików nie zawiera metadanych identyfikujących.</translation>
    </message>
    <message>
        <source>No file that could be checked holds identifying metadata.</source>
        <translation>Żaden z plików, które dało się sprawdzić, nie zawiera metadanych identyfikujących.</translation>
    </message>
    <message>
        <source>1 file could not be checked.</source>
        <translation>Nie udało się sprawdzić 1 pliku.</translation>
    </message>
    <message>
        <source>%1 files could not be checked.</source>
        <translation>Nie udało się sprawdzić plików: %1.</translation>
    </message>
    <message>
        <source>could not be checked: %1</source>
        <translation>nie udało się sprawdzić: %1</translation>
    </message>
    <message>
        <source>1 file holds nothing identifying.</source>
        <translation>1 plik nie zawiera niczego identyfikującego.</translation>
    </message>
    <message>
        <source>%1 files hold nothing identifying.</source>
        <translation>Pliki bez niczego identyfikującego: %1.</translation>
    </message>
    <message>
        <source>comment</source>
        <translation>komentarz</translation>
    </message>
    <message>
        <source>content credentials</source>
        <translation>poświadczenia treści</translation>
    </message>
    <message>
        <source>date</source>
        <translation>data</translation>
    </message>
    <message>
        <source>device</source>
        <translation>urządzenie</translation>
    </message>
    <message>
        <source>download origin</source>
        <translation>źródło pobrania</translation>
    </message>
    <message>
        <source>edit history</source>
        <translation>historia edycji</translation>
    </message>
    <message>
        <source>embedded image</source>
        <translation>osadzony obraz</translation>
    </message>
    <message>
        <source>generator text</source>
        <translation>tekst generatora</translation>
    </message>
    <message>
        <source>identifier</source>
        <translation>identyfikator</translation>
    </message>
    <message>
        <source>location</source>
        <translation>lokalizacja</translation>
    </message>
    <message>
        <source>person</source>
        <translation>osoba</translation>
    </message>
    <message>
        <source>trailing data</source>
        <translation>dane na końcu pliku</translation>
    </message>
    <message>
        <source>ExifTool cannot remove it from this kind of file</source>
        <translation>ExifTool nie potrafi usunąć tego z plików tego rodzaju</translation>
    </message>
    <message>
        <source>ExifTool %1 or newer removes it</source>
        <translation>ExifTool %1 lub nowszy to usuwa</translation>
    </message>
    <message>
        <source>ExifTool %1 or newer removes it; this is %2</source>
        <translation>ExifTool %1 lub nowszy to usuwa; używana wersja to %2</translation>
    </message>
    <message>
        <source>1 file keeps data you chose to keep.</source>
        <translation>1 plik zachowuje dane, które wybrano do zachowania.</translation>
    </message>
    <message>
        <source>%1 files keep data you chose to keep.</source>
        <translation>Pliki, które zachowują dane wybrane do zachowania: %1.</translation>
    </message>
    <message>
        <source>1 file holds data that could not be removed.</source>
        <translation>1 plik zawiera dane, których nie udało się usunąć.</translation>
    </message>
    <message>
        <source>%1 files hold data that could not be removed.</source>
        <translation>Pliki, które zawierają dane, których nie udało się usunąć: %1.</translation>
    </message>
    <message>
        <source>The check was stopped before 1 file was read.</source>
        <translation>Sprawdzanie zostało zatrzymane, zanim odczytano 1 plik.</translation>
    </message>
    <message>
        <source>The check was stopped before %1 files were read.</source>
        <translation>Sprawdzanie zostało zatrzymane, zanim odczytano wszystkie pliki (nieodczytane: %1).</translation>
    </message>
    <message>
        <source>part of the video&apos;s structure</source>
        <translation>część struktury filmu</translation>
    </message>
    <message>
        <source>cleaning removes it</source>
        <translation>czyszczenie to usuwa</translation>
    </message>
    <message>
        <source>part of the Photoshop file&apos;s structure</source>
        <translation>część struktury pliku Photoshop</translation>
    </message>
    <message>
        <source>ExifTool cannot remove a segment inside the image data</source>
        <translation>ExifTool nie może usunąć segmentu wewnątrz danych obrazu</translation>
    </message>
    <message>
        <source>metadata inside the image data</source>
        <translation>metadane wewnątrz danych obrazu</translation>
    </message>
    <message>
        <source>the file name holds a date</source>
        <translation>nazwa pliku zawiera datę</translation>
    </message>
</context>
<context>
    <name>WhatIsLeftCheck</name>
    <message>
        <source>ExifTool gave no information about this file</source>
        <translation>ExifTool nie podał żadnych informacji o tym pliku</translation>
    </message>
    <message>
        <source>ExifTool&apos;s answer could not be read (%1)</source>
        <translation>Nie można odczytać odpowiedzi ExifTool (%1)</translation>
    </message>
    <message>
        <source>ExifTool ended abnormally while reading this file</source>
        <translation>ExifTool nieoczekiwanie zakończył działanie podczas odczytu tego pliku</translation>
    </message>
    <message>
        <source>ExifTool made no progress on this file for too long and was stopped</source>
        <translation>ExifTool zbyt długo nie robił postępów z tym plikiem i został zatrzymany</translation>
    </message>
    <message>
        <source>ExifTool could not be started (%1)</source>
        <translation>Nie można uruchomić ExifTool (%1)</translation>
    </message>
    <message>
        <source>The check was not sent to ExifTool (%1)</source>
        <translation>Sprawdzenie nie zostało wysłane do ExifTool (%1)</translation>
    </message>
    <message>
        <source>it is not a regular file (a FIFO, a device or a socket)</source>
        <translation>to nie jest zwykły plik (FIFO, urządzenie lub gniazdo)</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>The settings could not be saved (%1). The settings saved before are kept.</source>
        <translation>Nie można zapisać ustawień (%1). Wcześniej zapisane ustawienia zostają zachowane.</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Dalej &gt;</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>&amp;Start &gt;</source>
        <translation>&amp;Rozpocznij &gt;</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>Choose Image Files</source>
        <translation>Wybór plików obrazów</translation>
    </message>
    <message>
        <source>Add the images you want to clean. When you are ready, click &apos;next&apos; to continue to the output page.</source>
        <translation>Dodaj obrazy do oczyszczenia. Gdy wszystko będzie gotowe, kliknij „Dalej”, aby przejść do strony zapisu.</translation>
    </message>
    <message>
        <source>Options (1/3)</source>
        <translation>Opcje (1/3)</translation>
    </message>
    <message>
        <source>Decide where and how to save the cleaned files. Click &apos;next&apos; to continue to the second options page.</source>
        <translation>Określ, gdzie i jak zapisać oczyszczone pliki. Kliknij „Dalej”, aby przejść do drugiej strony opcji.</translation>
    </message>
    <message>
        <source>Options (2/3)</source>
        <translation>Opcje (2/3)</translation>
    </message>
    <message>
        <source>Decide which metadata tags you want to remove.</source>
        <translation>Określ, które znaczniki metadanych mają zostać usunięte.</translation>
    </message>
    <message>
        <source>Options (3/3)</source>
        <translation>Opcje (3/3)</translation>
    </message>
    <message>
        <source>Set additional options and processing rules.</source>
        <translation>Ustaw dodatkowe opcje i reguły przetwarzania.</translation>
    </message>
    <message>
        <source>Ready to Start</source>
        <translation>Gotowy do rozpoczęcia</translation>
    </message>
    <message>
        <source>The wizard has now collected enough information to begin processing the images!</source>
        <translation>Kreator zebrał już wystarczająco dużo informacji, aby rozpocząć przetwarzanie obrazów!</translation>
    </message>
    <message>
        <source>Cleaning Images</source>
        <translation>Oczyszczanie obrazów</translation>
    </message>
    <message>
        <source>Please wait while the images are being processed...</source>
        <translation>Proszę czekać, trwa przetwarzanie obrazów…</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Zakończono</translation>
    </message>
    <message>
        <source>The wizard has finished cleaning the images! Press the exit button to quit, or the back button to process more files.</source>
        <translation>Kreator zakończył oczyszczanie obrazów! Kliknij „Zakończ”, aby wyjść z programu, lub „Wstecz”, aby przetworzyć kolejne pliki.</translation>
    </message>
    <message>
        <source>Error %1: %2</source>
        <translation>Błąd %1: %2</translation>
    </message>
    <message>
        <source>No images are listed.</source>
        <translation>Lista obrazów jest pusta.</translation>
    </message>
    <message>
        <source>The output folder, prefix or suffix is empty.</source>
        <translation>Nie podano katalogu wyjściowego, przedrostka lub przyrostka.</translation>
    </message>
    <message>
        <source>No kind of metadata is chosen for removal.</source>
        <translation>Nie wybrano żadnego rodzaju metadanych do usunięcia.</translation>
    </message>
    <message>
        <source>Problem Log</source>
        <translation>Dziennik problemów</translation>
    </message>
    <message>
        <source>What Is Left</source>
        <translation>Co pozostało</translation>
    </message>
    <message>
        <source>Do you want to close Pelaro?</source>
        <translation>Zamknąć program Pelaro?</translation>
    </message>
    <message>
        <source>The desktop has no program to open this folder:

%1

Copy its path to the clipboard?</source>
        <translation>Środowisko graficzne nie ma programu, który otworzyłby ten katalog:

%1

Skopiować jego ścieżkę do schowka?</translation>
    </message>
</context>
<context>
    <name>frmReport</name>
    <message>
        <source>Metadata Viewer - %1</source>
        <translation>Przeglądarka metadanych - %1</translation>
    </message>
</context>
<context>
    <name>pelaro-cli</name>
    <message>
        <source>The output exists already and was kept (--yes replaces it)</source>
        <translation>Plik wynikowy już istnieje i został zachowany (--yes go zastępuje)</translation>
    </message>
    <message>
        <source>Listed more than once, cleaned once</source>
        <translation>Podany więcej niż raz, oczyszczony raz</translation>
    </message>
    <message>
        <source>Not started: the run was interrupted</source>
        <translation>Nie rozpoczęto: przebieg został przerwany</translation>
    </message>
    <message>
        <source>Interrupted before anything was cleaned.</source>
        <translation>Przerwano, zanim cokolwiek zostało oczyszczone.</translation>
    </message>
    <message>
        <source>Stopping: no new file is started; the files in hand are being finished.</source>
        <translation>Zatrzymywanie: żaden nowy plik nie zostanie rozpoczęty; pliki w trakcie przetwarzania są dokańczane.</translation>
    </message>
    <message>
        <source>The output exists already and would be kept (--yes replaces it)</source>
        <translation>Plik wynikowy już istnieje i zostałby zachowany (--yes go zastępuje)</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (exists; kept without --yes)</source>
        <translation>%1 -&gt; %2 (istnieje; zachowany bez --yes)</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (replaces the existing file)</source>
        <translation>%1 -&gt; %2 (zastępuje istniejący plik)</translation>
    </message>
    <message>
        <source>Dry run, nothing was written. Files to clean: %1.</source>
        <translation>Przebieg próbny, niczego nie zapisano. Pliki do oczyszczenia: %1.</translation>
    </message>
    <message>
        <source>%1 still holds identifying metadata: %2</source>
        <translation>%1 nadal zawiera metadane identyfikujące: %2</translation>
    </message>
    <message>
        <source>not cleaned: %1: %2</source>
        <translation>nie oczyszczono: %1: %2</translation>
    </message>
    <message>
        <source>kept: %1 exists already (--yes replaces it)</source>
        <translation>zachowano: %1 już istnieje (--yes go zastępuje)</translation>
    </message>
    <message>
        <source>Files cleaned: %1</source>
        <translation>Oczyszczone pliki: %1</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>nieudane: %1</translation>
    </message>
    <message>
        <source>skipped: %1</source>
        <translation>pominięte: %1</translation>
    </message>
    <message>
        <source>existing outputs kept: %1</source>
        <translation>zachowane istniejące pliki wynikowe: %1</translation>
    </message>
    <message>
        <source>not started: %1</source>
        <translation>nierozpoczęte: %1</translation>
    </message>
    <message>
        <source> (%1 s).</source>
        <translation> (%1 s).</translation>
    </message>
    <message>
        <source>Cancelled: %1</source>
        <translation>Anulowano: %1</translation>
    </message>
    <message>
        <source>Problem log: %1</source>
        <translation>Dziennik problemów: %1</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Wyświetla tę pomoc i kończy działanie.</translation>
    </message>
    <message>
        <source>Show Pelaro&apos;s version and the ExifTool it runs, and exit.</source>
        <translation>Wyświetla wersję programu Pelaro i używanego ExifTool, po czym kończy działanie.</translation>
    </message>
    <message>
        <source>Clean the originals in place.</source>
        <translation>Oczyszcza oryginały w miejscu.</translation>
    </message>
    <message>
        <source>Write the cleaned copies into DIR (made when missing).</source>
        <translation>Zapisuje oczyszczone kopie w DIR (tworzonym w razie potrzeby).</translation>
    </message>
    <message>
        <source>Write each cleaned copy beside its original, named TEXT and the original&apos;s name.</source>
        <translation>Zapisuje każdą oczyszczoną kopię obok oryginału, pod nazwą złożoną z TEXT i nazwy oryginału.</translation>
    </message>
    <message>
        <source>Write each cleaned copy beside its original, named the original&apos;s name with TEXT before the extension. The default, with &quot;_cleaned&quot;. At most one of --overwrite, --folder, --prefix and --suffix.</source>
        <translation>Zapisuje każdą oczyszczoną kopię obok oryginału, pod nazwą oryginału z TEXT przed rozszerzeniem. Domyślnie, z &quot;_cleaned&quot;. Co najwyżej jedna z opcji --overwrite, --folder, --prefix i --suffix.</translation>
    </message>
    <message>
        <source>The kinds of metadata to remove, comma-separated: all (the default: everything the window&apos;s &quot;All supported&quot; removes), or any of %1, which work as the window&apos;s boxes. For check: what was removed on purpose; the rest counts as kept by choice.</source>
        <translation>Rodzaje metadanych do usunięcia, rozdzielone przecinkami: all (domyślnie: wszystko, co usuwa „Wszystkie obsługiwane” w oknie) lub dowolne z %1, działające jak pola wyboru w oknie. Dla check: co usunięto celowo; reszta liczy się jako zachowana zgodnie z wyborem.</translation>
    </message>
    <message>
        <source>Do not clean a file about which ExifTool has a minor warning.</source>
        <translation>Nie oczyszcza pliku, do którego ExifTool zgłasza drobne ostrzeżenie.</translation>
    </message>
    <message>
        <source>Give each cleaned file a random date (random), or the date WHEN, &quot;YYYY-MM-DD HH:MM:SS&quot; (years 1980 to 2100).</source>
        <translation>Nadaje każdemu oczyszczonemu plikowi losową datę (random) albo datę WHEN, &quot;YYYY-MM-DD HH:MM:SS&quot; (lata od 1980 do 2100).</translation>
    </message>
    <message>
        <source>Move the originals ExifTool could not read to the trash (trash) or into DIR (write ./trash for a folder of that name).</source>
        <translation>Przenosi oryginały, których ExifTool nie mógł odczytać, do kosza (trash) albo do DIR (dla katalogu o tej nazwie należy napisać ./trash).</translation>
    </message>
    <message>
        <source>Write a photo&apos;s orientation back after removing Exif, so it stays upright (the default).</source>
        <translation>Po usunięciu Exif zapisuje z powrotem orientację zdjęcia, aby pozostało w pionie (domyślnie).</translation>
    </message>
    <message>
        <source>Remove the orientation with the rest of Exif.</source>
        <translation>Usuwa orientację razem z resztą Exif.</translation>
    </message>
    <message>
        <source>Start from the window&apos;s stored settings instead of its first-run options (settings.ini beside pelaro-cli when a PORTABLE file is there, otherwise the user&apos;s settings). Options given as well override them.</source>
        <translation>Zaczyna od zapisanych ustawień okna zamiast od opcji pierwszego uruchomienia (settings.ini obok pelaro-cli, gdy znajduje się tam plik PORTABLE, w przeciwnym razie ustawienia użytkownika). Podane dodatkowo opcje mają pierwszeństwo.</translation>
    </message>
    <message>
        <source>Run N ExifTool processes side by side (default: one per processor core).</source>
        <translation>Uruchamia N procesów ExifTool równolegle (domyślnie: jeden na rdzeń procesora).</translation>
    </message>
    <message>
        <source>Also take the paths listed in FILE, one a line (- reads standard input).</source>
        <translation>Pobiera także ścieżki wymienione w FILE, po jednej w wierszu (- czyta standardowe wejście).</translation>
    </message>
    <message>
        <source>The --files-from list separates its paths with NUL characters.</source>
        <translation>Lista --files-from rozdziela ścieżki znakami NUL.</translation>
    </message>
    <message>
        <source>Print each input and the output it would get; write nothing.</source>
        <translation>Wypisuje każde wejście i wyjście, które by otrzymało; niczego nie zapisuje.</translation>
    </message>
    <message>
        <source>Replace cleaned copies that exist already. Without it they are kept and reported as declined; pelaro-cli never asks.</source>
        <translation>Zastępuje już istniejące oczyszczone kopie. Bez tej opcji są one zachowywane i zgłaszane jako declined; pelaro-cli nigdy nie pyta.</translation>
    </message>
    <message>
        <source>Print JSON Lines on standard output: one object per file, then a summary object (show: ExifTool&apos;s JSON).</source>
        <translation>Wypisuje JSON Lines na standardowe wyjście: jeden obiekt na plik, a po nich obiekt podsumowania (show: JSON z ExifTool).</translation>
    </message>
    <message>
        <source>No progress bar and no summary (check: no report; the exit code tells).</source>
        <translation>Bez paska postępu i bez podsumowania (check: bez raportu; wynik określa kod wyjścia).</translation>
    </message>
    <message>
        <source>Files and folders.</source>
        <translation>Pliki i katalogi.</translation>
    </message>
    <message>
        <source>--remove needs at least one kind of metadata</source>
        <translation>--remove wymaga co najmniej jednego rodzaju metadanych</translation>
    </message>
    <message>
        <source>--remove: &quot;all&quot; cannot be combined with other kinds; list them one by one</source>
        <translation>--remove: &quot;all&quot; nie może być łączone z innymi rodzajami; należy wymienić je pojedynczo</translation>
    </message>
    <message>
        <source>--remove: &quot;%1&quot; is no kind of metadata; use all or any of %2</source>
        <translation>--remove: &quot;%1&quot; nie jest rodzajem metadanych; dostępne: all lub dowolne z %2</translation>
    </message>
    <message>
        <source>--reset-dates: &quot;%1&quot; is neither random nor a date in the form &quot;YYYY-MM-DD HH:MM:SS&quot;</source>
        <translation>--reset-dates: &quot;%1&quot; nie jest ani random, ani datą w postaci &quot;YYYY-MM-DD HH:MM:SS&quot;</translation>
    </message>
    <message>
        <source>--reset-dates: &quot;%1&quot; is not a date of the calendar</source>
        <translation>--reset-dates: &quot;%1&quot; nie jest datą istniejącą w kalendarzu</translation>
    </message>
    <message>
        <source>--reset-dates: the year must be from %1 to %2</source>
        <translation>--reset-dates: rok musi mieścić się w przedziale od %1 do %2</translation>
    </message>
    <message>
        <source>no kind of metadata is chosen for removal</source>
        <translation>nie wybrano żadnego rodzaju metadanych do usunięcia</translation>
    </message>
    <message>
        <source>the output folder is empty</source>
        <translation>katalog wyjściowy jest pusty</translation>
    </message>
    <message>
        <source>the prefix is empty</source>
        <translation>przedrostek jest pusty</translation>
    </message>
    <message>
        <source>the suffix is empty</source>
        <translation>przyrostek jest pusty</translation>
    </message>
    <message>
        <source>choose one of --overwrite, --folder, --prefix and --suffix, not %1</source>
        <translation>należy wybrać jedną z opcji --overwrite, --folder, --prefix i --suffix, nie %1</translation>
    </message>
    <message>
        <source>--folder needs a folder</source>
        <translation>--folder wymaga katalogu</translation>
    </message>
    <message>
        <source>--folder: %1 is not a folder</source>
        <translation>--folder: %1 nie jest katalogiem</translation>
    </message>
    <message>
        <source>--on-fail needs trash or a folder</source>
        <translation>--on-fail wymaga trash lub katalogu</translation>
    </message>
    <message>
        <source>--keep-orientation and --no-keep-orientation contradict each other</source>
        <translation>--keep-orientation i --no-keep-orientation wykluczają się wzajemnie</translation>
    </message>
    <message>
        <source>%1 does not apply to %2</source>
        <translation>%1 nie dotyczy %2</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 podano więcej niż raz</translation>
    </message>
    <message>
        <source>an empty path was given</source>
        <translation>podano pustą ścieżkę</translation>
    </message>
    <message>
        <source>show takes exactly one file</source>
        <translation>show przyjmuje dokładnie jeden plik</translation>
    </message>
    <message>
        <source>--files-from needs a file, or - for standard input</source>
        <translation>--files-from wymaga pliku lub - dla standardowego wejścia</translation>
    </message>
    <message>
        <source>--null applies only with --files-from</source>
        <translation>--null działa tylko razem z --files-from</translation>
    </message>
    <message>
        <source>no files or folders given</source>
        <translation>nie podano plików ani katalogów</translation>
    </message>
    <message>
        <source>--jobs takes a number from 1 to %1, not &quot;%2&quot;</source>
        <translation>--jobs przyjmuje liczbę od 1 do %1, a nie &quot;%2&quot;</translation>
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
Wyjście:
  clean wypisuje ścieżkę każdej oczyszczonej kopii na standardowe wyjście, po jednej
  w wierszu; z --dry-run zamiast tego &quot;INPUT -&gt; OUTPUT&quot; dla każdego pliku. Problemy,
  pasek postępu (w terminalu) i podsumowanie trafiają na standardowe wyjście błędów.
  Z --json standardowe wyjście zawiera jeden obiekt na plik (&quot;type&quot;: &quot;file&quot;, input,
  output, status: cleaned, failed, skipped, declined, duplicate lub cancelled, error,
  findings) i ostatni obiekt z &quot;type&quot;: &quot;summary&quot;.

Kody wyjścia:
  0    każdy plik został oczyszczony (istniejący plik wynikowy zachowany bez --yes liczy
       się jako gotowy); check: nie znaleziono niczego identyfikującego
  1    niektórych plików nie udało się przetworzyć lub zostały pominięte; show: nie można
       odczytać pliku; check: znaleziono metadane identyfikujące lub nie można było
       sprawdzić pliku
  2    błąd wywołania, brak ExifTool lub zbyt stara wersja albo przebieg nie mógł się
       rozpocząć
  130  przerwano (Ctrl-C, SIGINT lub SIGTERM): nie rozpoczęto żadnego nowego pliku,
       a pliki w trakcie przetwarzania zostały dokończone

Środowisko:
  PELARO_EXIFTOOL  program ExifTool do uruchomienia; w przeciwnym razie exiftool obok
                   pelaro-cli, a następnie w ścieżce PATH
</translation>
    </message>
    <message>
        <source>PELARO_EXIFTOOL names %1, which is no program that can be run</source>
        <translation>PELARO_EXIFTOOL wskazuje %1, który nie jest programem możliwym do uruchomienia</translation>
    </message>
    <message>
        <source>ExifTool at %1 could not be run: %2</source>
        <translation>Nie można uruchomić ExifTool w %1: %2</translation>
    </message>
    <message>
        <source>--files-from: %1 cannot be read (%2)</source>
        <translation>--files-from: nie można odczytać %1 (%2)</translation>
    </message>
    <message>
        <source>Not a supported image type, not cleaned</source>
        <translation>Nieobsługiwany typ obrazu, nie oczyszczono</translation>
    </message>
    <message>
        <source>Try &quot;pelaro-cli --help&quot; for more information.</source>
        <translation>Więcej informacji: „pelaro-cli --help”.</translation>
    </message>
    <message>
        <source>%1 is a folder; show takes one file</source>
        <translation>%1 jest katalogiem; show przyjmuje jeden plik</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>Nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>Pelaro %1 (pelaro-cli)</source>
        <translation>Pelaro %1 (pelaro-cli)</translation>
    </message>
    <message>
        <source>ExifTool: none (%1)</source>
        <translation>ExifTool: brak (%1)</translation>
    </message>
    <message>
        <source>ExifTool: %1</source>
        <translation>ExifTool: %1</translation>
    </message>
    <message>
        <source>ExifTool %1 at %2</source>
        <translation>ExifTool %1 w %2</translation>
    </message>
    <message>
        <source> (too old: Pelaro runs ExifTool %1 or newer)</source>
        <translation> (zbyt stary: Pelaro używa ExifTool w wersji %1 lub nowszej)</translation>
    </message>
    <message>
        <source>note: %1 (%2 takes them)</source>
        <translation>uwaga: %1 (uwzględnia je %2)</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Ostrzeżenie: %1</translation>
    </message>
    <message>
        <source>%1 is a link: the file it leads to was cleaned</source>
        <translation>%1 to dowiązanie: plik, do którego prowadzi, został oczyszczony</translation>
    </message>
    <message>
        <source>watch: write the cleaned copies into DIR, as --folder does; files in DIR are never taken as input.</source>
        <translation>watch: zapisuje oczyszczone kopie w DIR, tak jak --folder; pliki w DIR nigdy nie są brane jako dane wejściowe.</translation>
    </message>
    <message>
        <source>A folder also gives the links to images in it (left out otherwise: a link in a folder may lead anywhere).</source>
        <translation>Katalog dostarcza też dowiązania do obrazów, które się w nim znajdują (w przeciwnym razie są pomijane: dowiązanie w katalogu może prowadzić gdziekolwiek).</translation>
    </message>
    <message>
        <source>A folder also gives the files whose names are what --prefix or --suffix makes of another image there (left out otherwise: they are earlier cleaned copies).</source>
        <translation>Katalog dostarcza też pliki, których nazwy są tym, co --prefix lub --suffix zrobiłby z innego obrazu w tym katalogu (w przeciwnym razie są pomijane: to wcześniejsze oczyszczone kopie).</translation>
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
        <translation>Usuwa metadane z obrazów za pomocą ExifTool, według reguł i opcji okna programu Pelaro.

Polecenia:
  clean PATH...   Oczyszcza pliki oraz obrazy w katalogach: katalog dodaje to, co dodaje
                  „Dodaj z katalogu” w oknie (obsługiwane obrazy, także z podkatalogów,
                  bez plików ukrytych). Plik podany tutaj, który nie jest obsługiwanym
                  typem obrazu, jest zgłaszany jako pominięty (skipped).
  watch DIR       Oczyszcza każdy obsługiwany obraz, który pojawi się w DIR lub jego
                  podkatalogach, gdy tylko przestanie się zmieniać, aż do zatrzymania
                  (Ctrl-C, SIGTERM). Obrazy, które już tam są, również są oczyszczane,
                  chyba że ich oczyszczona kopia istnieje i nie jest starsza (z
                  --overwrite: chyba że oczyścił je watch i od tego czasu się nie zmieniły).
  show FILE       Wypisuje metadane FILE tak, jak pokazuje je przeglądarka w oknie.
  check PATH...   Zgłasza metadane identyfikujące, które pliki (i obrazy w katalogach)
                  nadal zawierają.

Ścieżki zaczynające się od &quot;-&quot; należy poprzedzić --.</translation>
    </message>
    <message>
        <source>clean, watch, show or check.</source>
        <translation>clean, watch, show lub check.</translation>
    </message>
    <message>
        <source>--reset-dates: %1 does not exist here: the clocks skip that hour for daylight saving time</source>
        <translation>--reset-dates: %1 nie istnieje tutaj: zegary przeskakują tę godzinę z powodu czasu letniego</translation>
    </message>
    <message>
        <source>no command given; use clean, watch, show or check</source>
        <translation>nie podano polecenia; należy użyć clean, watch, show lub check</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no command; use clean, watch, show or check</source>
        <translation>„%1” nie jest poleceniem; należy użyć clean, watch, show lub check</translation>
    </message>
    <message>
        <source>watch takes exactly one folder that exists</source>
        <translation>watch wymaga dokładnie jednego istniejącego katalogu</translation>
    </message>
    <message>
        <source>watch: %1 would receive its own outputs; choose another folder</source>
        <translation>watch: %1 otrzymywałby własne pliki wynikowe; należy wybrać inny katalog</translation>
    </message>
    <message>
        <source>Watching %1; Ctrl-C stops.</source>
        <translation>Obserwowanie %1; Ctrl-C zatrzymuje.</translation>
    </message>
    <message>
        <source>watch: %1 cannot be written (%2)</source>
        <translation>watch: nie można zapisać %1 (%2)</translation>
    </message>
    <message>
        <source>With --json, give each file&apos;s number of tags before and after cleaning (tagsBefore, tagsAfter); it costs a read of every original.</source>
        <translation>Z --json podaje dla każdego pliku liczbę znaczników przed czyszczeniem i po nim (tagsBefore, tagsAfter); wymaga to odczytania każdego oryginału.</translation>
    </message>
    <message>
        <source>--counts applies only with --json</source>
        <translation>--counts działa tylko razem z --json</translation>
    </message>
    <message>
        <source>Name the cleaned copies: keep the original&apos;s name (keep, the default), number them in the order of the files (counter: photo-0001.jpg ...), or give each a random name (random). The extension stays, --prefix and --suffix still apply, and a new name never replaces an existing file. Not with --overwrite.</source>
        <translation>Nazywa oczyszczone kopie: zachowanie nazwy oryginału (keep, domyślnie), numerowanie w kolejności plików (counter: photo-0001.jpg...) lub losowa nazwa dla każdej (random). Rozszerzenie pozostaje, --prefix i --suffix nadal obowiązują, a nowa nazwa nigdy nie zastępuje istniejącego pliku. Nie z --overwrite.</translation>
    </message>
    <message>
        <source>--rename: &quot;%1&quot; is none of keep, counter and random</source>
        <translation>--rename: „%1” to ani keep, ani counter, ani random</translation>
    </message>
    <message>
        <source>--rename names the cleaned copies; it does not apply with --overwrite</source>
        <translation>--rename nazywa oczyszczone kopie; nie działa z --overwrite</translation>
    </message>
    <message>
        <source>What becomes of the side files beside each image (same name, ending in .xmp, .aae, .thm, .srt or .c2pa, or the whole name and .xmp): keep them as they are and report what they hold (keep, the default), clean the XMP, THM and SRT ones beside the cleaned image under its output name and leave out AAE and C2PA (clean), or write none beside the copies (leave-out; with --overwrite the same as keep).</source>
        <translation>Co dzieje się z plikami towarzyszącymi obok każdego obrazu (ta sama nazwa z końcówką .xmp, .aae, .thm, .srt lub .c2pa albo pełna nazwa i .xmp): zostawić je bez zmian i podać, co zawierają (keep, domyślnie), oczyścić pliki XMP, THM i SRT obok oczyszczonego obrazu pod jego nazwą wyjściową i pominąć AAE oraz C2PA (clean), albo nie zapisywać żadnych obok kopii (leave-out; z --overwrite tak samo jak keep).</translation>
    </message>
    <message>
        <source>--side-files: &quot;%1&quot; is none of keep, clean and leave-out</source>
        <translation>--side-files: „%1” to żadna z wartości keep, clean i leave-out</translation>
    </message>
</context>
<context>
    <name>SideFiles</name>
    <message>
        <source>1 position in a subtitle track</source>
        <translation>1 pozycja w ścieżce napisów</translation>
    </message>
    <message>
        <source>%1 positions in a subtitle track</source>
        <translation>Pozycje w ścieżce napisów: %1</translation>
    </message>
    <message>
        <source>cleaning in place leaves it where it is</source>
        <translation>przy czyszczeniu oryginałów zostaje na miejscu</translation>
    </message>
    <message>
        <source>never rewritten</source>
        <translation>nigdy nie jest przepisywany</translation>
    </message>
    <message>
        <source>%1 holds: %2</source>
        <translation>%1 zawiera: %2</translation>
    </message>
    <message>
        <source>Side files kept as they were: %1</source>
        <translation>Pliki towarzyszące pozostawione bez zmian: %1</translation>
    </message>
    <message>
        <source>Side files cleaned: %1</source>
        <translation>Oczyszczone pliki towarzyszące: %1</translation>
    </message>
    <message>
        <source>Side files left out: %1</source>
        <translation>Pominięte pliki towarzyszące: %1</translation>
    </message>
    <message>
        <source>Side files that could not be cleaned: %1</source>
        <translation>Pliki towarzyszące, których nie udało się oczyścić: %1</translation>
    </message>
    <message>
        <source>a file of that name is there already and was kept</source>
        <translation>plik o tej nazwie już istnieje i został zachowany</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>nie udało się go odczytać</translation>
    </message>
    <message>
        <source>its folder&apos;s name holds &quot;%&quot;, which ExifTool cannot be given</source>
        <translation>nazwa jego katalogu zawiera „%”, którego nie można przekazać do ExifTool</translation>
    </message>
    <message>
        <source>ExifTool wrote no cleaned copy</source>
        <translation>ExifTool nie zapisał oczyszczonej kopii</translation>
    </message>
    <message>
        <source>it was replaced by something else during the run</source>
        <translation>podczas działania został zastąpiony czymś innym</translation>
    </message>
</context>
</TS>
