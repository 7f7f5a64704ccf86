<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AdditionalOptionsPage</name>
    <message>
        <source>Obfuscate File &amp;Dates</source>
        <translation>Bestands&amp;datums verhullen</translation>
    </message>
    <message>
        <source>Generate a &amp;random date</source>
        <translation>&amp;Willekeurige datum genereren</translation>
    </message>
    <message>
        <source>Set to ne&amp;w date:</source>
        <translation>Instellen op &amp;nieuwe datum:</translation>
    </message>
    <message>
        <source>(change)</source>
        <translation>(wijzigen)</translation>
    </message>
    <message>
        <source>If processing &amp;fails, move original file to:</source>
        <translation>Als verwerken mis&amp;lukt, origineel bestand verplaatsen naar:</translation>
    </message>
    <message>
        <source>Recycle b&amp;in</source>
        <translation>&amp;Prullenbak</translation>
    </message>
    <message>
        <source>F&amp;older:</source>
        <translation>&amp;Map:</translation>
    </message>
    <message>
        <source>&amp;Keep image orientation</source>
        <translation>Afbeeldings&amp;oriëntatie behouden</translation>
    </message>
    <message>
        <source>Ignore minor errors and warnings</source>
        <translation>Kleine fouten en waarschuwingen negeren</translation>
    </message>
    <message>
        <source>Additional Options</source>
        <translation>Meer opties</translation>
    </message>
    <message>
        <source>Select output folder:</source>
        <translation>Uitvoermap kiezen:</translation>
    </message>
    <message>
        <source>Tras&amp;h</source>
        <translation>P&amp;rullenbak</translation>
    </message>
    <message>
        <source>The folder does not exist yet; it is made when a file fails.</source>
        <translation>De map bestaat nog niet; hij wordt aangemaakt zodra een bestand mislukt.</translation>
    </message>
</context>
<context>
    <name>ButtonRow</name>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Terug</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Volgende &gt;</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
</context>
<context>
    <name>CleanedFilesList</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>Show &amp;Metadata</source>
        <translation>&amp;Metadata tonen</translation>
    </message>
    <message>
        <source>Not offered: no longer the file this run cleaned (changed, replaced or removed since):

%1</source>
        <translation>Niet aangeboden: niet meer het bestand dat deze uitvoering heeft opgeschoond (sindsdien gewijzigd, vervangen of verwijderd):

%1</translation>
    </message>
    <message>
        <source>Changed since the run: not offered</source>
        <translation>Gewijzigd sinds de uitvoering: niet aangeboden</translation>
    </message>
</context>
<context>
    <name>CleaningController</name>
    <message>
        <source>Open problem log...</source>
        <translation>Probleemlogboek openen…</translation>
    </message>
    <message>
        <source>Files of this run (double-click one to see its metadata):</source>
        <translation>Bestanden van deze uitvoering (dubbelklik op een bestand om de metadata ervan te zien):</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Geannuleerd</translation>
    </message>
</context>
<context>
    <name>CleaningPlan</name>
    <message>
        <source>The file name is not valid UTF-8 and cannot be handed to ExifTool exactly; rename the file, not cleaned</source>
        <translation>De bestandsnaam is geen geldige UTF-8 en kan niet ongewijzigd aan ExifTool worden doorgegeven; hernoem het bestand, niet opgeschoond</translation>
    </message>
    <message>
        <source>File name holds a line break and cannot be handed to ExifTool, not cleaned</source>
        <translation>De bestandsnaam bevat een regeleinde en kan niet aan ExifTool worden doorgegeven, niet opgeschoond</translation>
    </message>
    <message>
        <source>File not found, not cleaned</source>
        <translation>Bestand niet gevonden, niet opgeschoond</translation>
    </message>
    <message>
        <source>Output would overwrite the original, not cleaned</source>
        <translation>De uitvoer zou het origineel overschrijven, niet opgeschoond</translation>
    </message>
    <message>
        <source>Output would overwrite another image of this batch, not cleaned</source>
        <translation>De uitvoer zou een andere afbeelding uit deze reeks overschrijven, niet opgeschoond</translation>
    </message>
    <message>
        <source>holds a folder separator (&quot;/&quot; or &quot;\&quot;)</source>
        <translation>bevat een mapscheidingsteken (“/” of “\”)</translation>
    </message>
    <message>
        <source>is only dots</source>
        <translation>bestaat alleen uit punten</translation>
    </message>
    <message>
        <source>holds a control character</source>
        <translation>bevat een stuurteken</translation>
    </message>
    <message>
        <source>holds &quot;%1&quot;, which file names cannot hold here</source>
        <translation>bevat “%1”, dat hier niet in bestandsnamen mag voorkomen</translation>
    </message>
    <message>
        <source>holds a line break</source>
        <translation>bevat een regeleinde</translation>
    </message>
    <message>
        <source>The prefix &quot;%1&quot; %2; it must be a plain part of a file name.</source>
        <translation>Het prefix “%1” %2; het moet een gewoon deel van een bestandsnaam zijn.</translation>
    </message>
    <message>
        <source>The suffix &quot;%1&quot; %2; it must be a plain part of a file name.</source>
        <translation>Het suffix “%1” %2; het moet een gewoon deel van een bestandsnaam zijn.</translation>
    </message>
    <message>
        <source>Another image of this batch has the same output name %1; saved as %2</source>
        <translation>Een andere afbeelding uit deze reeks heeft dezelfde uitvoernaam %1; opgeslagen als %2</translation>
    </message>
    <message>
        <source>Not a regular file (a FIFO or a device), not cleaned</source>
        <translation>Geen gewoon bestand (een FIFO of een apparaat), niet opgeschoond</translation>
    </message>
    <message>
        <source>The link leads to a file of another user, which is not replaced; not cleaned</source>
        <translation>De koppeling leidt naar een bestand van een andere gebruiker, dat niet wordt vervangen; niet opgeschoond</translation>
    </message>
</context>
<context>
    <name>CleaningRun</name>
    <message>
        <source>(version unknown)</source>
        <translation>(versie onbekend)</translation>
    </message>
    <message>
        <source>%1 image processed</source>
        <translation>%1 afbeelding verwerkt</translation>
    </message>
    <message>
        <source>%1 images processed</source>
        <translation>%1 afbeeldingen verwerkt</translation>
    </message>
    <message>
        <source> (%1 KB saved)</source>
        <translation> (%1 KB bespaard)</translation>
    </message>
    <message>
        <source>
in %1 seconds (%2 sec avg)</source>
        <translation>
in %1 seconden (gemiddeld %2 s)</translation>
    </message>
    <message>
        <source>
Cancelled.</source>
        <translation>
Geannuleerd.</translation>
    </message>
    <message>
        <source>
1 file could not be cleaned.</source>
        <translation>
1 bestand kon niet worden opgeschoond.</translation>
    </message>
    <message>
        <source>
%1 files could not be cleaned.</source>
        <translation>
%1 bestanden konden niet worden opgeschoond.</translation>
    </message>
    <message>
        <source>

Problems were reported. See log for details.</source>
        <translation>

Er zijn problemen gemeld. Zie het logboek voor details.</translation>
    </message>
    <message>
        <source>Internal program error!
</source>
        <translation>Interne programmafout!
</translation>
    </message>
    <message>
        <source>Pelaro found no private folder for its work files%1. Set TEMP to a folder you can write to.</source>
        <translation>Pelaro heeft geen privémap voor zijn werkbestanden gevonden%1. Stel TEMP in op een map waarin u kunt schrijven.</translation>
    </message>
    <message>
        <source> (%1 is missing)</source>
        <translation> (%1 ontbreekt)</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Voorbereiden…</translation>
    </message>
    <message>
        <source>Listed more than once, cleaned once</source>
        <translation>Meer dan eens vermeld, één keer opgeschoond</translation>
    </message>
    <message>
        <source>Cleaning images...</source>
        <translation>Afbeeldingen opschonen…</translation>
    </message>
    <message>
        <source>No safe place to write the cleaned copy</source>
        <translation>Geen veilige plek om de opgeschoonde kopie te schrijven</translation>
    </message>
    <message>
        <source>ExifTool could not be run: %1</source>
        <translation>ExifTool kon niet worden uitgevoerd: %1</translation>
    </message>
    <message>
        <source>ExifTool made no progress on this file for too long and was stopped</source>
        <translation>ExifTool kwam te lang niet verder met dit bestand en is gestopt</translation>
    </message>
    <message>
        <source>ExifTool ended abnormally while cleaning this file</source>
        <translation>ExifTool is onverwacht beëindigd tijdens het opschonen van dit bestand</translation>
    </message>
    <message>
        <source>ExifTool could not clean this file (%1)</source>
        <translation>ExifTool kon dit bestand niet opschonen (%1)</translation>
    </message>
    <message>
        <source>ExifTool could not be started (%1)</source>
        <translation>ExifTool kon niet worden gestart (%1)</translation>
    </message>
    <message>
        <source>The command was refused (%1)</source>
        <translation>De opdracht is geweigerd (%1)</translation>
    </message>
    <message>
        <source>ExifTool wrote no cleaned copy</source>
        <translation>ExifTool heeft geen opgeschoonde kopie geschreven</translation>
    </message>
    <message>
        <source>The cleaned copy could not be moved into place (%1)</source>
        <translation>De opgeschoonde kopie kon niet op haar plaats worden gezet (%1)</translation>
    </message>
    <message>
        <source>Checking files...</source>
        <translation>Bestanden controleren…</translation>
    </message>
    <message>
        <source>Obfuscating file dates...</source>
        <translation>Bestandsdatums verhullen…</translation>
    </message>
    <message>
        <source>The file date could not be set</source>
        <translation>De bestandsdatum kon niet worden ingesteld</translation>
    </message>
    <message>
        <source>Finished!</source>
        <translation>Klaar!</translation>
    </message>
    <message>
        <source>ExifTool %1 at %2 is too old to be run safely: versions before 12.24 run code hidden in crafted images, and versions before 12.38 run commands hidden in file names. Install ExifTool 12.38 or newer (on Debian and Ubuntu: apt-get install libimage-exiftool-perl; elsewhere from exiftool.org) or put a newer exiftool beside Pelaro (tools/get-exiftool.sh in Pelaro&apos;s sources fetches a current one).</source>
        <translation>ExifTool %1 in %2 is te oud om veilig te worden uitgevoerd: versies vóór 12.24 voeren code uit die in gemanipuleerde afbeeldingen verborgen zit, en versies vóór 12.38 voeren opdrachten uit die in bestandsnamen verborgen zitten. Installeer ExifTool 12.38 of nieuwer (op Debian en Ubuntu: apt-get install libimage-exiftool-perl; elders via exiftool.org) of zet een nieuwere exiftool naast Pelaro (tools/get-exiftool.sh in de broncode van Pelaro haalt een actuele op).</translation>
    </message>
    <message>
        <source>This output file exists already. Do you want to overwrite it?</source>
        <translation>Dit uitvoerbestand bestaat al. Wilt u het overschrijven?</translation>
    </message>
    <message>
        <source>%1 output files exist already. Do you want to overwrite them?</source>
        <translation>Er bestaan al %1 uitvoerbestanden. Wilt u ze overschrijven?</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>en nog %1</translation>
    </message>
    <message>
        <source>No keeps them: their images are not cleaned and stay in the list.</source>
        <translation>“Nee” behoudt ze: de bijbehorende afbeeldingen worden niet opgeschoond en blijven in de lijst.</translation>
    </message>
    <message>
        <source>cleaned, holds data that could not be removed</source>
        <translation>opgeschoond, bevat gegevens die niet konden worden verwijderd</translation>
    </message>
    <message>
        <source>failed, not cleaned</source>
        <translation>mislukt, niet opgeschoond</translation>
    </message>
    <message>
        <source>skipped, not cleaned</source>
        <translation>overgeslagen, niet opgeschoond</translation>
    </message>
    <message>
        <source>not cleaned, the run was cancelled</source>
        <translation>niet opgeschoond, de uitvoering is geannuleerd</translation>
    </message>
    <message>
        <source>existing output kept, not cleaned</source>
        <translation>bestaande uitvoer behouden, niet opgeschoond</translation>
    </message>
    <message>
        <source>cleaned, not checked</source>
        <translation>opgeschoond, niet gecontroleerd</translation>
    </message>
    <message>
        <source>cleaned, keeps data you chose to keep</source>
        <translation>opgeschoond, behoudt gegevens die u wilde behouden</translation>
    </message>
    <message>
        <source>cleaned, nothing identifying left</source>
        <translation>opgeschoond, niets identificerends meer</translation>
    </message>
    <message>
        <source>listed twice, cleaned once</source>
        <translation>twee keer in de lijst, één keer opgeschoond</translation>
    </message>
    <message>
        <source>1 file was not cleaned: its existing output was kept.</source>
        <translation>1 bestand is niet opgeschoond: de bestaande uitvoer ervan is behouden.</translation>
    </message>
    <message>
        <source>%1 files were not cleaned: their existing outputs were kept.</source>
        <translation>%1 bestanden zijn niet opgeschoond: de bestaande uitvoer ervan is behouden.</translation>
    </message>
    <message>
        <source>1 file was not cleaned and is still in the list.</source>
        <translation>1 bestand is niet opgeschoond en staat nog in de lijst.</translation>
    </message>
    <message>
        <source>%1 files were not cleaned and are still in the list.</source>
        <translation>%1 bestanden zijn niet opgeschoond en staan nog in de lijst.</translation>
    </message>
    <message>
        <source>Stopping the check...</source>
        <translation>Controle wordt gestopt…</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annuleren…</translation>
    </message>
    <message>
        <source>Pelaro cannot use a private folder for its work files: %1. Set TEMP to a folder of your own.</source>
        <translation>Pelaro kan geen privémap gebruiken voor zijn werkbestanden: %1. Stel TEMP in op een map van uzelf.</translation>
    </message>
    <message>
        <source>the output folder cannot be written to (%1)</source>
        <translation>er kan niet naar de uitvoermap worden geschreven (%1)</translation>
    </message>
    <message>
        <source>The original was replaced by something else during the run</source>
        <translation>Het origineel is tijdens de uitvoering door iets anders vervangen</translation>
    </message>
    <message>
        <source>The cleaned copy could not be given the original&apos;s permissions (%1)</source>
        <translation>De opgeschoonde kopie kon niet de rechten van het origineel krijgen (%1)</translation>
    </message>
    <message>
        <source>Checking the files cleaned before the cancel...</source>
        <translation>De bestanden die vóór het annuleren zijn opgeschoond, worden gecontroleerd…</translation>
    </message>
    <message>
        <source>Counting tags...</source>
        <translation>Tags tellen…</translation>
    </message>
    <message>
        <source>The file changed while it was being cleaned</source>
        <translation>Het bestand is gewijzigd terwijl het werd opgeschoond</translation>
    </message>
    <message>
        <source>The private folder the cleaned copy was written into was replaced during the run (%1); the copy was not used</source>
        <translation>De privémap waarin de opgeschoonde kopie werd geschreven, werd tijdens de run vervangen (%1); de kopie is niet gebruikt</translation>
    </message>
    <message>
        <source>The file could not be read safely in a folder other users may change (%1)</source>
        <translation>Het bestand kon niet veilig worden gelezen in een map die andere gebruikers kunnen wijzigen (%1)</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Geannuleerd.</translation>
    </message>
    <message>
        <source>ExifTool %1 at %2 is too old to be run safely: versions before 12.24 run code hidden in crafted images, and versions before 12.38 run commands hidden in file names. Put ExifTool 12.38 or newer (the Windows executable from exiftool.org, with its exiftool_files folder) beside Pelaro in its place.</source>
        <translation>ExifTool %1 in %2 is te oud om veilig te worden uitgevoerd: versies vóór 12.24 voeren code uit die in gemanipuleerde afbeeldingen verborgen zit, en versies vóór 12.38 voeren opdrachten uit die in bestandsnamen verborgen zitten. Zet in plaats daarvan ExifTool 12.38 of nieuwer (het Windows-programma van exiftool.org, met zijn map exiftool_files) naast Pelaro.</translation>
    </message>
    <message>
        <source>Side files...</source>
        <translation>Bijbestanden...</translation>
    </message>
    <message>
        <source>The side file could not be cleaned: %1</source>
        <translation>Het bijbestand kon niet worden opgeschoond: %1</translation>
    </message>
</context>
<context>
    <name>ConsoleRunner</name>
    <message>
        <source>ExifTool was not found. Pelaro looked for %1 in its own folder (%2) and on the PATH. Install it (on Debian and Ubuntu: apt-get install libimage-exiftool-perl) or put %1 beside Pelaro.</source>
        <translation>ExifTool is niet gevonden. Pelaro heeft %1 gezocht in zijn eigen map (%2) en in het PATH. Installeer het (op Debian en Ubuntu: apt-get install libimage-exiftool-perl) of zet %1 naast Pelaro.</translation>
    </message>
    <message>
        <source>ExifTool was not found. Pelaro looked for %1 in its own folder (%2) and on the PATH. Put %1 (the Windows executable from exiftool.org, with its exiftool_files folder) beside Pelaro.</source>
        <translation>ExifTool is niet gevonden. Pelaro heeft %1 gezocht in zijn eigen map (%2) en in het PATH. Zet %1 (het Windows-programma van exiftool.org, met zijn map exiftool_files) naast Pelaro.</translation>
    </message>
</context>
<context>
    <name>ErrorInfo</name>
    <message>
        <source>Out of memory</source>
        <translation>Onvoldoende geheugen</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Index buiten bereik</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Interne fout</translation>
    </message>
</context>
<context>
    <name>ExecutePage</name>
    <message>
        <source>Processing images, please wait...</source>
        <translation>Afbeeldingen worden verwerkt, even geduld…</translation>
    </message>
    <message>
        <source>%1 of 1 file</source>
        <translation>%1 van 1 bestand</translation>
    </message>
    <message>
        <source>%1 of %2 files</source>
        <translation>%1 van %2 bestanden</translation>
    </message>
    <message>
        <source>A few seconds left</source>
        <translation>Nog enkele seconden</translation>
    </message>
    <message>
        <source>About %1 left</source>
        <translation>Nog ongeveer %1</translation>
    </message>
</context>
<context>
    <name>ExifToolCommand</name>
    <message>
        <source>Not sent to ExifTool: argument %1 holds a line break.</source>
        <translation>Niet naar ExifTool gestuurd: argument %1 bevat een regeleinde.</translation>
    </message>
    <message>
        <source>Not sent to ExifTool: argument %1 (%2) would change how the commands are separated.</source>
        <translation>Niet naar ExifTool gestuurd: argument %1 (%2) zou veranderen hoe de opdrachten van elkaar worden gescheiden.</translation>
    </message>
</context>
<context>
    <name>ExifToolErrors</name>
    <message>
        <source>a temporary file of an earlier, interrupted run is in the way</source>
        <translation>een tijdelijk bestand van een eerdere, onderbroken uitvoering staat in de weg</translation>
    </message>
    <message>
        <source>a file of the output&apos;s name is in the way</source>
        <translation>een bestand met de naam van de uitvoer staat in de weg</translation>
    </message>
    <message>
        <source>the cleaned copy could not be written (is the disk full?)</source>
        <translation>de opgeschoonde kopie kon niet worden geschreven (is de schijf vol?)</translation>
    </message>
    <message>
        <source>the output folder cannot be written to</source>
        <translation>er kan niet in de uitvoermap worden geschreven</translation>
    </message>
    <message>
        <source>the cleaned copy could not replace the original</source>
        <translation>de opgeschoonde kopie kon het origineel niet vervangen</translation>
    </message>
    <message>
        <source>the file could not be opened (was it moved or deleted?)</source>
        <translation>het bestand kon niet worden geopend (is het verplaatst of verwijderd?)</translation>
    </message>
    <message>
        <source>ExifTool cannot write this kind of file</source>
        <translation>ExifTool kan dit soort bestanden niet schrijven</translation>
    </message>
    <message>
        <source>the file is damaged or is not an image ExifTool can read</source>
        <translation>het bestand is beschadigd of is geen afbeelding die ExifTool kan lezen</translation>
    </message>
    <message>
        <source>%1 (ExifTool: %2)</source>
        <translation>%1 (ExifTool: %2)</translation>
    </message>
    <message>
        <source>ExifTool reported an error</source>
        <translation>ExifTool heeft een fout gemeld</translation>
    </message>
    <message>
        <source>ExifTool reported: %1</source>
        <translation>ExifTool meldde: %1</translation>
    </message>
    <message>
        <source>the file is in use by another program, which lets no other program read it</source>
        <translation>het bestand is in gebruik door een ander programma, dat geen enkel ander programma het laat lezen</translation>
    </message>
</context>
<context>
    <name>ExifToolPool</name>
    <message>
        <source>Cancelled before it was handed to ExifTool.</source>
        <translation>Geannuleerd voordat het aan ExifTool werd doorgegeven.</translation>
    </message>
</context>
<context>
    <name>ExifToolProcess</name>
    <message>
        <source> while working on %1 (file %2 of %3)</source>
        <translation> tijdens het verwerken van %1 (bestand %2 van %3)</translation>
    </message>
    <message>
        <source>Could not start ExifTool (%1): %2</source>
        <translation>Kon ExifTool (%1) niet starten: %2</translation>
    </message>
    <message>
        <source>ExifTool (%1) ended with exit code %2 before the command was done%3.</source>
        <translation>ExifTool (%1) is%3 beëindigd met afsluitcode %2 voordat de opdracht klaar was.</translation>
    </message>
    <message>
        <source>ExifTool (%1) ended abnormally%2: %3</source>
        <translation>ExifTool (%1) is%2 onverwacht beëindigd: %3</translation>
    </message>
    <message>
        <source>ExifTool (%1) made no progress for %2 s%3 and was stopped.</source>
        <translation>ExifTool (%1) kwam%3 %2 s lang niet verder en is gestopt.</translation>
    </message>
    <message>
        <source>ExifTool (%1) was stopped before the command was done%2, because it was shut down.</source>
        <translation>ExifTool (%1) is%2 gestopt voordat de opdracht klaar was, omdat het werd afgesloten.</translation>
    </message>
</context>
<context>
    <name>FileAdding</name>
    <message>
        <source>Supported image types (%1);;All files (*.*)</source>
        <translation>Ondersteunde afbeeldingstypen (%1);;Alle bestanden (*.*)</translation>
    </message>
    <message>
        <source>Select A Directory</source>
        <translation>Kies een map</translation>
    </message>
</context>
<context>
    <name>FileOps</name>
    <message>
        <source>Windows error %1</source>
        <translation>Windows-fout %1</translation>
    </message>
    <message>
        <source>the copy is incomplete</source>
        <translation>de kopie is onvolledig</translation>
    </message>
    <message>
        <source>no folder given</source>
        <translation>geen map opgegeven</translation>
    </message>
    <message>
        <source>cannot create %1</source>
        <translation>kan %1 niet aanmaken</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>kan %1 niet aanmaken: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>kan %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>%1 is not a folder (it may be a link somebody planted)</source>
        <translation>%1 is geen map (mogelijk een koppeling die iemand daar heeft neergezet)</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 is van een andere gebruiker</translation>
    </message>
    <message>
        <source>cannot close %1 to other users: %2</source>
        <translation>kan %1 niet afschermen voor andere gebruikers: %2</translation>
    </message>
    <message>
        <source>cannot set the permissions</source>
        <translation>de rechten kunnen niet worden ingesteld</translation>
    </message>
    <message>
        <source>it is no regular file (it may be a link put there)</source>
        <translation>het is geen gewoon bestand (het kan een daar geplaatste koppeling zijn)</translation>
    </message>
    <message>
        <source>the file changed while it was read</source>
        <translation>het bestand is gewijzigd terwijl het werd gelezen</translation>
    </message>
</context>
<context>
    <name>FilesPage</name>
    <message>
        <source>Add &amp;Images</source>
        <translation>Afbeeld&amp;ingen toevoegen</translation>
    </message>
    <message>
        <source>Add from &amp;Folder</source>
        <translation>Uit &amp;map toevoegen</translation>
    </message>
    <message>
        <source>Doubleclick an image to view metadata</source>
        <translation>Dubbelklik op een afbeelding om de metadata te bekijken</translation>
    </message>
    <message>
        <source>0 images</source>
        <translation>0 afbeeldingen</translation>
    </message>
    <message>
        <source>%1 images</source>
        <translation>%1 afbeeldingen</translation>
    </message>
    <message>
        <source>Error adding file...</source>
        <translation>Fout bij toevoegen van bestand…</translation>
    </message>
    <message>
        <source>Error adding files: Error%1 (%2)</source>
        <translation>Fout bij toevoegen van bestanden: fout %1 (%2)</translation>
    </message>
    <message>
        <source>Select a folder with images to add:</source>
        <translation>Kies een map met afbeeldingen om toe te voegen:</translation>
    </message>
    <message>
        <source>Adding files...</source>
        <translation>Bestanden toevoegen…</translation>
    </message>
    <message>
        <source>%1 image</source>
        <translation>%1 afbeelding</translation>
    </message>
    <message>
        <source>1 tag</source>
        <translation>1 tag</translation>
    </message>
    <message>
        <source>%1 tags</source>
        <translation>%1 tags</translation>
    </message>
    <message>
        <source>not an image ExifTool can read</source>
        <translation>geen afbeelding die ExifTool kan lezen</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>tag count, then the note on a dated name</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>the file name holds a date</source>
        <translation>de bestandsnaam bevat een datum</translation>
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
        <translation>Klaar!</translation>
    </message>
    <message>
        <source>Open log file...</source>
        <translation>Logbestand openen…</translation>
    </message>
    <message>
        <source>Show what is left...</source>
        <translation>Tonen wat er over is…</translation>
    </message>
    <message>
        <source>Click here to open the destination folder...</source>
        <translation>Klik hier om de doelmap te openen…</translation>
    </message>
    <message>
        <source>The cleaned images are no longer listed: Back starts a new batch.</source>
        <translation>De opgeschoonde afbeeldingen staan niet meer in de lijst: “Terug” begint een nieuwe reeks.</translation>
    </message>
    <message>
        <source>Back returns to the list, which holds the images still to clean.</source>
        <translation>“Terug” gaat naar de lijst met de afbeeldingen die nog opgeschoond moeten worden.</translation>
    </message>
</context>
<context>
    <name>FirstActivation</name>
    <message>
        <source>Because of a bug in Windows 7, your system is using a font set that is too large for your current DPI settings. This may cause Pelaro (and other applications) to look distorted. Although only a visual problem, I recommend you to fix this problem, and will now open a page with help!</source>
        <translation>Door een fout in Windows 7 gebruikt uw systeem een lettertypeset die te groot is voor uw huidige DPI-instellingen. Daardoor kunnen Pelaro (en andere programma’s) er vervormd uitzien. Hoewel het alleen een weergaveprobleem is, raad ik u aan het op te lossen; er wordt nu een pagina met hulp geopend!</translation>
    </message>
    <message>
        <source>Important Information</source>
        <translation>Belangrijke informatie</translation>
    </message>
    <message>
        <source>Adding files...</source>
        <translation>Bestanden toevoegen…</translation>
    </message>
    <message>
        <source>No files to process...</source>
        <translation>Geen bestanden om te verwerken…</translation>
    </message>
    <message>
        <source>No files to process in %1</source>
        <translation>Geen bestanden om te verwerken in %1</translation>
    </message>
    <message>
        <source>The stored options do not allow a run: %1</source>
        <translation>De opgeslagen opties staan geen uitvoering toe: %1</translation>
    </message>
    <message>
        <source>The folder to clean does not exist: %1</source>
        <translation>De map om op te schonen bestaat niet: %1</translation>
    </message>
    <message>
        <source>Interrupted before anything was cleaned.</source>
        <translation>Onderbroken voordat er iets was opgeschoond.</translation>
    </message>
    <message>
        <source>Pelaro cannot find these files or folders:

%1</source>
        <translation>Pelaro kan deze bestanden of mappen niet vinden:

%1</translation>
    </message>
</context>
<context>
    <name>HeldFolder</name>
    <message>
        <source>not a folder</source>
        <translation>geen map</translation>
    </message>
    <message>
        <source>the folder belongs to another user, who could replace what Pelaro makes in it; choose a folder of your own</source>
        <translation>de map is van een andere gebruiker, die kan vervangen wat Pelaro erin maakt; kies een eigen map</translation>
    </message>
    <message>
        <source>other users may rename what is in the folder (it is writable by others and not sticky); choose a folder of your own</source>
        <translation>andere gebruikers kunnen hernoemen wat in de map staat (anderen mogen erin schrijven en hij is niet ‘sticky’); kies een eigen map</translation>
    </message>
    <message>
        <source>the folder made was replaced at once</source>
        <translation>de gemaakte map werd meteen vervangen</translation>
    </message>
    <message>
        <source>it is no longer the folder Pelaro made</source>
        <translation>het is niet meer de map die Pelaro maakte</translation>
    </message>
    <message>
        <source>it was replaced by a link or a file</source>
        <translation>hij werd vervangen door een koppeling of een bestand</translation>
    </message>
    <message>
        <source>it was replaced by another folder</source>
        <translation>hij werd vervangen door een andere map</translation>
    </message>
    <message>
        <source>its owner or access was changed</source>
        <translation>de eigenaar of de toegangsrechten werden gewijzigd</translation>
    </message>
</context>
<context>
    <name>ImageFiles</name>
    <message>
        <source>1 file left out that is a cleaned copy of another image there</source>
        <translation>1 bestand weggelaten dat een opgeschoonde kopie is van een andere afbeelding in dezelfde map</translation>
    </message>
    <message>
        <source>%1 files left out that are cleaned copies of other images there</source>
        <translation>%1 bestanden weggelaten die opgeschoonde kopieën zijn van andere afbeeldingen in dezelfde map</translation>
    </message>
    <message>
        <source>1 link left out, as a link in a folder may lead anywhere</source>
        <translation>1 koppeling weggelaten, omdat een koppeling in een map overal heen kan leiden</translation>
    </message>
    <message>
        <source>%1 links left out, as a link in a folder may lead anywhere</source>
        <translation>%1 koppelingen weggelaten, omdat een koppeling in een map overal heen kan leiden</translation>
    </message>
</context>
<context>
    <name>InputPins</name>
    <message>
        <source>there is no private work folder</source>
        <translation>er is geen privé-werkmap</translation>
    </message>
</context>
<context>
    <name>MetadataPage</name>
    <message>
        <source>&amp;All supported</source>
        <translation>A&amp;lle ondersteunde</translation>
    </message>
    <message>
        <source>&amp;Exif</source>
        <translation>&amp;Exif</translation>
    </message>
    <message>
        <source>Exif &amp;GPS</source>
        <translation>Exif-&amp;GPS</translation>
    </message>
    <message>
        <source>Exif &amp;Thumb</source>
        <translation>Exif-&amp;miniatuur</translation>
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
        <translation>ICC-&amp;profiel</translation>
    </message>
    <message>
        <source>P&amp;S Tag &amp;&amp; Thumb</source>
        <translation>PS-tag &amp;&amp; mi&amp;niatuur</translation>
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
        <translation>Alle ove&amp;rige</translation>
    </message>
    <message>
        <source>Disclaimer: This program can not guarantee full support for all above tags in image formats other than JPEG. RAW images are especially complicated. You should check the produced images to make sure that undesired metadata has been removed. See the manual for more information.</source>
        <translation>Let op: dit programma kan niet garanderen dat alle bovenstaande tags volledig worden ondersteund in andere afbeeldingsformaten dan JPEG. Vooral RAW-afbeeldingen zijn ingewikkeld. Controleer de gemaakte afbeeldingen om zeker te weten dat ongewenste metadata is verwijderd. Zie de handleiding voor meer informatie.</translation>
    </message>
    <message>
        <source>Metadata to remove:</source>
        <translation>Te verwijderen metadata:</translation>
    </message>
    <message>
        <source>Tiff IFD&amp;0</source>
        <translation>Tiff IFD&amp;0</translation>
    </message>
    <message>
        <source>Choose at least one kind of metadata to remove.</source>
        <translation>Kies ten minste één soort metadata om te verwijderen.</translation>
    </message>
</context>
<context>
    <name>MetadataViewer</name>
    <message>
        <source>There was an error reading the file...

%1</source>
        <translation>Er is een fout opgetreden bij het lezen van het bestand…

%1</translation>
    </message>
    <message>
        <source>There was an error reading the file...

%1: %2</source>
        <translation>Er is een fout opgetreden bij het lezen van het bestand…

%1: %2</translation>
    </message>
    <message>
        <source>Changed since this run cleaned it: what follows is not the file the run wrote.</source>
        <translation>Gewijzigd sinds deze uitvoering het heeft opgeschoond: wat volgt is niet het bestand dat de uitvoering schreef.</translation>
    </message>
</context>
<context>
    <name>OutputPage</name>
    <message>
        <source>&amp;Overwrite original</source>
        <translation>&amp;Origineel overschrijven</translation>
    </message>
    <message>
        <source>Save cleaned images in this fol&amp;der:</source>
        <translation>Opgeschoonde afbeeldingen opslaan in &amp;deze map:</translation>
    </message>
    <message>
        <source>Add &amp;prefix:</source>
        <translation>&amp;Prefix toevoegen:</translation>
    </message>
    <message>
        <source>Add s&amp;uffix:</source>
        <translation>S&amp;uffix toevoegen:</translation>
    </message>
    <message>
        <source>C&amp;reate Folder</source>
        <translation>Map aan&amp;maken</translation>
    </message>
    <message>
        <source>Output Mode:</source>
        <translation>Uitvoermodus:</translation>
    </message>
    <message>
        <source>Select output folder:</source>
        <translation>Uitvoermap kiezen:</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>De map %1 kon niet worden aangemaakt.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>De map %1 bestaat niet.</translation>
    </message>
    <message>
        <source>The prefix %1; it must be a plain part of a file name.</source>
        <translation>Het prefix %1; het moet een gewoon deel van een bestandsnaam zijn.</translation>
    </message>
    <message>
        <source>The suffix %1; it must be a plain part of a file name.</source>
        <translation>Het suffix %1; het moet een gewoon deel van een bestandsnaam zijn.</translation>
    </message>
    <message>
        <source>Keep the original names</source>
        <translation>De oorspronkelijke namen behouden</translation>
    </message>
    <message>
        <source>Numbered: photo-0001, photo-0002 ...</source>
        <translation>Genummerd: photo-0001, photo-0002 ...</translation>
    </message>
    <message>
        <source>Random names</source>
        <translation>Willekeurige namen</translation>
    </message>
    <message>
        <source>Output na&amp;mes:</source>
        <translation>Bestands&amp;namen:</translation>
    </message>
    <message>
        <source>Only cleaned copies get new names: the originals keep theirs.</source>
        <translation>Alleen opgeschoonde kopieën krijgen nieuwe namen: de originelen houden hun naam.</translation>
    </message>
    <message>
        <source>Keep them as they are</source>
        <translation>Laten zoals ze zijn</translation>
    </message>
    <message>
        <source>Clean them too</source>
        <translation>Ook opschonen</translation>
    </message>
    <message>
        <source>Leave them out</source>
        <translation>Weglaten</translation>
    </message>
    <message>
        <source>Files beside a photo with its name (.xmp, .aae, .thm, .srt, .c2pa) carry its data too.</source>
        <translation>Bestanden naast een foto met dezelfde naam (.xmp, .aae, .thm, .srt, .c2pa) bevatten ook de gegevens ervan.</translation>
    </message>
    <message>
        <source>Side &amp;files:</source>
        <translation>B&amp;ijbestanden:</translation>
    </message>
</context>
<context>
    <name>ProblemFiles</name>
    <message>
        <source>the folder %1 does not exist and cannot be created</source>
        <translation>de map %1 bestaat niet en kan niet worden aangemaakt</translation>
    </message>
    <message>
        <source>%1 is taken in %2</source>
        <translation>%1 is al in gebruik in %2</translation>
    </message>
    <message>
        <source>The failed file could not be moved away (%1)</source>
        <translation>Het mislukte bestand kon niet worden verplaatst (%1)</translation>
    </message>
    <message>
        <source>1 problem file was moved to recycle bin.</source>
        <translation>1 probleembestand is naar de prullenbak verplaatst.</translation>
    </message>
    <message>
        <source>%1 problem files were moved to recycle bin.</source>
        <translation>%1 probleembestanden zijn naar de prullenbak verplaatst.</translation>
    </message>
    <message>
        <source>1 problem file was moved to the folder %1.</source>
        <translation>1 probleembestand is naar de map %1 verplaatst.</translation>
    </message>
    <message>
        <source>1 problem file was moved to the trash.</source>
        <translation>1 probleembestand is naar de prullenbak verplaatst.</translation>
    </message>
    <message>
        <source>%1 problem files were moved to the folder %2.</source>
        <translation>%1 probleembestanden zijn naar de map %2 verplaatst.</translation>
    </message>
    <message>
        <source>%1 problem files were moved to the trash.</source>
        <translation>%1 probleembestanden zijn naar de prullenbak verplaatst.</translation>
    </message>
</context>
<context>
    <name>ProblemReport</name>
    <message>
        <source>Files that could not be cleaned:</source>
        <translation>Bestanden die niet konden worden opgeschoond:</translation>
    </message>
    <message>
        <source>Files that were left out:</source>
        <translation>Bestanden die zijn overgeslagen:</translation>
    </message>
    <message>
        <source>The log of the run:
</source>
        <translation>Het logboek van de uitvoering:
</translation>
    </message>
    <message>
        <source>(There is no log: the last run reported no problems.)
</source>
        <translation>(Er is geen logboek: de laatste uitvoering heeft geen problemen gemeld.)
</translation>
    </message>
</context>
<context>
    <name>RawFiles</name>
    <message>
        <source>1 file is a camera RAW file</source>
        <translation>1 bestand is een RAW-bestand van een camera</translation>
    </message>
    <message>
        <source>%1 files are camera RAW files</source>
        <translation>%1 bestanden zijn RAW-bestanden van een camera</translation>
    </message>
    <message>
        <source>: removing all metadata or Exif (with the maker notes) can leave RAW files other than DNG unreadable by raw converters, as ExifTool&apos;s documentation warns. Clean copies and keep the originals.</source>
        <translation>: als alle metadata of Exif (met de fabrikantnotities) worden verwijderd, kunnen RAW-converters andere RAW-bestanden dan DNG mogelijk niet meer lezen, zoals de documentatie van ExifTool waarschuwt. Schoon kopieën op en bewaar de originelen.</translation>
    </message>
</context>
<context>
    <name>ReadyPage</name>
    <message>
        <source>Ready to start</source>
        <translation>Klaar om te beginnen</translation>
    </message>
    <message>
        <source>The program has now collected enough information to begin processing the images.</source>
        <translation>Het programma heeft nu genoeg informatie verzameld om de afbeeldingen te gaan verwerken.</translation>
    </message>
    <message>
        <source>Press &apos;start&apos; to begin!</source>
        <translation>Klik op “Beginnen” om te starten!</translation>
    </message>
    <message>
        <source>Skip this &amp;page in the future.</source>
        <translation>Deze pagina voortaan &amp;overslaan.</translation>
    </message>
</context>
<context>
    <name>ReadySummary</name>
    <message>
        <source>all metadata ExifTool supports</source>
        <translation>alle metadata die ExifTool ondersteunt</translation>
    </message>
    <message>
        <source>Exif</source>
        <translation>Exif</translation>
    </message>
    <message>
        <source>PS Tag &amp; Thumb</source>
        <translation>PS-tag &amp; miniatuur</translation>
    </message>
    <message>
        <source>APP14</source>
        <translation>APP14</translation>
    </message>
    <message>
        <source>Exif GPS</source>
        <translation>Exif-GPS</translation>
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
        <translation>alle overige</translation>
    </message>
    <message>
        <source>Exif Thumb</source>
        <translation>Exif-miniatuur</translation>
    </message>
    <message>
        <source>XMP</source>
        <translation>XMP</translation>
    </message>
    <message>
        <source>ICC Profile</source>
        <translation>ICC-profiel</translation>
    </message>
    <message>
        <source>1 image will be cleaned.</source>
        <translation>1 afbeelding wordt opgeschoond.</translation>
    </message>
    <message>
        <source>%1 images will be cleaned.</source>
        <translation>%1 afbeeldingen worden opgeschoond.</translation>
    </message>
    <message>
        <source>The originals will be replaced by their cleaned versions; the metadata removed from them cannot be brought back.</source>
        <translation>De originelen worden vervangen door hun opgeschoonde versies; de eruit verwijderde metadata kan niet worden teruggehaald.</translation>
    </message>
    <message>
        <source>The cleaned copies go to the folder %1; the originals stay as they are.</source>
        <translation>De opgeschoonde kopieën komen in de map %1; de originelen blijven zoals ze zijn.</translation>
    </message>
    <message>
        <source>The cleaned copies are saved beside the originals with the prefix &quot;%1&quot;; the originals stay as they are.</source>
        <translation>De opgeschoonde kopieën worden naast de originelen opgeslagen met het prefix “%1”; de originelen blijven zoals ze zijn.</translation>
    </message>
    <message>
        <source>The cleaned copies are saved beside the originals with the suffix &quot;%1&quot;; the originals stay as they are.</source>
        <translation>De opgeschoonde kopieën worden naast de originelen opgeslagen met het suffix “%1”; de originelen blijven zoals ze zijn.</translation>
    </message>
    <message>
        <source>The cleaned files get the file date you set.</source>
        <translation>De opgeschoonde bestanden krijgen de bestandsdatum die u hebt ingesteld.</translation>
    </message>
    <message>
        <source>The cleaned files get random file dates.</source>
        <translation>De opgeschoonde bestanden krijgen willekeurige bestandsdatums.</translation>
    </message>
    <message>
        <source>Originals that cannot be cleaned are moved to the recycle bin.</source>
        <translation>Originelen die niet kunnen worden opgeschoond, worden naar de prullenbak verplaatst.</translation>
    </message>
    <message>
        <source>Originals that cannot be cleaned are moved to %1.</source>
        <translation>Originelen die niet kunnen worden opgeschoond, worden naar %1 verplaatst.</translation>
    </message>
    <message>
        <source>Tiff IFD0</source>
        <translation>Tiff IFD0</translation>
    </message>
    <message>
        <source>Originals that cannot be cleaned are moved to the trash.</source>
        <translation>Originelen die niet kunnen worden opgeschoond, worden naar de prullenbak verplaatst.</translation>
    </message>
    <message>
        <source>To be removed: %1.</source>
        <translation>Te verwijderen: %1.</translation>
    </message>
    <message>
        <source>The cleaned files get the file date %1.</source>
        <translation>De opgeschoonde bestanden krijgen de bestandsdatum %1.</translation>
    </message>
    <message>
        <source>The copies are numbered in the order of the list: photo-0001, photo-0002 ...</source>
        <translation>De kopieën worden genummerd in de volgorde van de lijst: photo-0001, photo-0002 ...</translation>
    </message>
    <message>
        <source>Each copy gets a random name.</source>
        <translation>Elke kopie krijgt een willekeurige naam.</translation>
    </message>
    <message>
        <source>The images&apos; XMP, THM and SRT side files are cleaned with them; AAE and C2PA are not rewritten.</source>
        <translation>De XMP-, THM- en SRT-bijbestanden van de afbeeldingen worden mee opgeschoond; AAE en C2PA worden niet herschreven.</translation>
    </message>
    <message>
        <source>No side file is written beside the copies.</source>
        <translation>Naast de kopieën wordt geen bijbestand geschreven.</translation>
    </message>
</context>
<context>
    <name>ResetDate</name>
    <message>
        <source>The date and time the cleaned files get (1980 to 2100):</source>
        <translation>De datum en tijd die de opgeschoonde bestanden krijgen (1980 tot 2100):</translation>
    </message>
    <message>
        <source>Set Date and Time</source>
        <translation>Datum en tijd instellen</translation>
    </message>
</context>
<context>
    <name>ResultList</name>
    <message>
        <source>This run: %1</source>
        <translation>Deze uitvoering: %1</translation>
    </message>
    <message>
        <source>The check found nothing identifying.</source>
        <translation>De controle heeft niets identificerends gevonden.</translation>
    </message>
    <message>
        <source>%1 → %2 tags</source>
        <translation>%1 → %2 tags</translation>
    </message>
    <message>
        <source>tags before: %1</source>
        <translation>tags vooraf: %1</translation>
    </message>
    <message>
        <source>tags left: %1</source>
        <translation>resterende tags: %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 kan niet worden gelezen</translation>
    </message>
    <message>
        <source>the settings in %1 cannot be written</source>
        <translation>de instellingen in %1 kunnen niet worden geschreven</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 is alleen-lezen</translation>
    </message>
    <message>
        <source>no private folder could be made in the user&apos;s cache folder</source>
        <translation>er kon geen privémap worden aangemaakt in de cachemap van de gebruiker</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 is geen gewoon bestand</translation>
    </message>
    <message>
        <source>the settings store is not a regular file</source>
        <translation>de opslag van de instellingen is geen gewoon bestand</translation>
    </message>
    <message>
        <source>%1 is larger than %2 KB, far more than Pelaro&apos;s settings take; it was not read, and the default settings are used.</source>
        <translation>%1 is groter dan %2 KB, veel meer dan de instellingen van Pelaro innemen; het is niet gelezen en de standaardinstellingen worden gebruikt.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 KB, far more than Pelaro&apos;s settings take; it is left as it is.</source>
        <translation>%1 is groter dan %2 KB, veel meer dan de instellingen van Pelaro innemen; het blijft zoals het is.</translation>
    </message>
</context>
<context>
    <name>StagingFolders</name>
    <message>
        <source>no private folder could be made</source>
        <translation>er kon geen privémap worden aangemaakt</translation>
    </message>
    <message>
        <source>%1 cannot be made: %2</source>
        <translation>%1 kan niet worden aangemaakt: %2</translation>
    </message>
    <message>
        <source>the lock cannot be taken</source>
        <translation>de vergrendeling kan niet worden verkregen</translation>
    </message>
    <message>
        <source>the output folder was moved or replaced during the run</source>
        <translation>de uitvoermap werd tijdens de run verplaatst of vervangen</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>de map is alleen-lezen</translation>
    </message>
</context>
<context>
    <name>TextViewer</name>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Zoeken:</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Volgende</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>Op&amp;slaan als…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Tekstbestanden (*.txt);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>The text could not be saved to %1: %2</source>
        <translation>De tekst kon niet worden opgeslagen in %1: %2</translation>
    </message>
    <message>
        <source>no match</source>
        <translation>geen overeenkomst</translation>
    </message>
    <message>
        <source>(binary data, %1 bytes)</source>
        <translation>(binaire gegevens, %1 bytes)</translation>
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
        <translation>Exif is de standaard voor metadata waarmee digitale camera’s informatie over de afbeelding, de locatie, de camera-instellingen enz. opslaan. Het komt voor in JPG-, TIFF-, PNG-, MIFF- en HDP-afbeeldingen en in veel RAW-afbeeldingen die op TIFF gebaseerd zijn.</translation>
    </message>
    <message>
        <source>Exif GPS</source>
        <translation>Exif-GPS</translation>
    </message>
    <message>
        <source>GeoLocation data is used to store information about the location where the photo was taken. The GPS tags are part of the EXIF standard, and are stored in a separate section within the EXIF information.</source>
        <translation>Locatiegegevens (GeoLocation) leggen vast waar de foto is genomen. De GPS-tags horen bij de Exif-standaard en worden in een eigen deel binnen de Exif-informatie opgeslagen.</translation>
    </message>
    <message>
        <source>Exif thumbnail image</source>
        <translation>Exif-miniatuur</translation>
    </message>
    <message>
        <source>A thumbnail is a small representation of the image that can be used to quickly display a preview of the image.</source>
        <translation>Een miniatuur is een kleine weergave van de afbeelding waarmee snel een voorbeeld van de afbeelding kan worden getoond.</translation>
    </message>
    <message>
        <source>ICC Color Profile</source>
        <translation>ICC-kleurprofiel</translation>
    </message>
    <message>
        <source>ICC profile information is used in many different file types including JPEG, TIFF, PDF, Photoshop, PNG, MIFF, PICT and some RAW formats. Removing this tag may change the color appearance of the image.</source>
        <translation>ICC-profielinformatie wordt gebruikt in veel verschillende bestandstypen, waaronder JPEG, TIFF, PDF, Photoshop, PNG, MIFF, PICT en enkele RAW-formaten. Het verwijderen van deze tag kan de kleurweergave van de afbeelding veranderen.</translation>
    </message>
    <message>
        <source>XMP</source>
        <translation>XMP</translation>
    </message>
    <message>
        <source>XMP is a metadata format which is being pushed by Adobe. Information in this format can be embedded in many different image file types including JPG, JP2, TIFF, GIF, EPS, PDF, PSD, DNG, PNG, DJVU and MIFF, as well as videos and audio formats.</source>
        <translation>XMP is een metadataformaat dat door Adobe wordt gepromoot. Informatie in dit formaat kan worden ingebed in veel verschillende afbeeldingstypen, waaronder JPG, JP2, TIFF, GIF, EPS, PDF, PSD, DNG, PNG, DJVU en MIFF, en ook in video- en audioformaten.</translation>
    </message>
    <message>
        <source>IPTC</source>
        <translation>IPTC</translation>
    </message>
    <message>
        <source>This is an older meta information format that is slowly being phased out in favor of XMP. IPTC information may be embedded in JPG, TIFF, PNG, MIFF, PS, PDF, PSD and DNG images.</source>
        <translation>Dit is een ouder formaat voor meta-informatie dat langzaam plaatsmaakt voor XMP. IPTC-informatie kan zijn ingebed in JPG-, TIFF-, PNG-, MIFF-, PS-, PDF-, PSD- en DNG-afbeeldingen.</translation>
    </message>
    <message>
        <source>All other supported</source>
        <translation>Alle overige ondersteunde</translation>
    </message>
    <message>
        <source>This includes the Jpeg Comment, AFCP, CanonVRD, FotoStation, PhotoMechanic, MIE, Ducky and MakerNotes.</source>
        <translation>Hieronder vallen het JPEG-commentaar, AFCP, CanonVRD, FotoStation, PhotoMechanic, MIE, Ducky en MakerNotes.</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Prefix</translation>
    </message>
    <message>
        <source>The prefix text is added IN FRONT of the current filename, in order to create a new image file.</source>
        <translation>De prefixtekst wordt VÓÓR de huidige bestandsnaam gezet om een nieuw afbeeldingsbestand te maken.</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Suffix</translation>
    </message>
    <message>
        <source>The suffix text is added AFTER of the current filename, in order to create a new image file.</source>
        <translation>De suffixtekst wordt ACHTER de huidige bestandsnaam gezet om een nieuw afbeeldingsbestand te maken.</translation>
    </message>
    <message>
        <source>Photoshop Tag &amp; Thumbnail</source>
        <translation>Photoshop-tag &amp; miniatuur</translation>
    </message>
    <message>
        <source>Photoshop tags are found in PSD files, as well as inside embedded Photoshop information in many other file types (JPEG, TIFF, PDF, PNG to name a few). Removing this tag will also remove the IPTC tag.</source>
        <translation>Photoshop-tags komen voor in PSD-bestanden en in ingebedde Photoshop-informatie in veel andere bestandstypen (bijvoorbeeld JPEG, TIFF, PDF en PNG). Als u deze tag verwijdert, wordt ook de IPTC-tag verwijderd.</translation>
    </message>
    <message>
        <source>Remove all supported tags</source>
        <translation>Alle ondersteunde tags verwijderen</translation>
    </message>
    <message>
        <source>Use this option to make sure that you remove as much metadata information as possible! There is one exception: The Adobe APP14 is not removed because doing so may change the image apperance.</source>
        <translation>Gebruik deze optie om zo veel mogelijk metadata te verwijderen! Er is één uitzondering: Adobe APP14 wordt niet verwijderd, omdat de afbeelding er dan anders uit kan gaan zien.</translation>
    </message>
    <message>
        <source>Obfuscate file dates</source>
        <translation>Bestandsdatums verhullen</translation>
    </message>
    <message>
        <source>The date of the image file can potentially reveal information about when the image was taken and/or modified. This option will set the file&apos;s Created, Modified and Accessed dates to a new date (defaults: 1980-2010 for random dates and 1980-01-01 00:00:00 for the specific date). Please note that dates may change when the file is later altered, move, copied etc.</source>
        <translation>De datum van het afbeeldingsbestand kan verraden wanneer de afbeelding is gemaakt en/of gewijzigd. Deze optie zet de aanmaak-, wijzigings- en toegangsdatum van het bestand op een nieuwe datum (standaard: 1980-2010 voor willekeurige datums en 1980-01-01 00:00:00 voor de vaste datum). Let op: de datums kunnen veranderen wanneer het bestand later wordt bewerkt, verplaatst, gekopieerd enz.</translation>
    </message>
    <message>
        <source>Move erroneous files</source>
        <translation>Foutieve bestanden verplaatsen</translation>
    </message>
    <message>
        <source>If there was an error and the file could not be processed (as indicated by the logs), this allows you to move the original file to a folder or delete it. Note that if you choose to move the file to a folder, and another file with the same name already exists, the file will not be moved. Note: This does not apply to warnings, only errors. Files with warnings will still be processed, but may be visible in the logs.</source>
        <translation>Als er een fout optrad en het bestand niet kon worden verwerkt (zoals in de logboeken staat), kunt u hiermee het originele bestand naar een map laten verplaatsen of laten verwijderen. Let op: als u kiest voor verplaatsen naar een map en daar al een bestand met dezelfde naam staat, wordt het bestand niet verplaatst. Opmerking: dit geldt niet voor waarschuwingen, alleen voor fouten. Bestanden met waarschuwingen worden gewoon verwerkt, maar kunnen in de logboeken verschijnen.</translation>
    </message>
    <message>
        <source>GeoTIFF</source>
        <translation>GeoTIFF</translation>
    </message>
    <message>
        <source>GeoLocation data is used to store information about the location where the photo was taken. GeoTIFF is used by TIFF files or image formats based on the TIFF file format.</source>
        <translation>Locatiegegevens (GeoLocation) leggen vast waar de foto is genomen. GeoTIFF wordt gebruikt door TIFF-bestanden en door afbeeldingsformaten die op het TIFF-formaat gebaseerd zijn.</translation>
    </message>
    <message>
        <source>Adobe APP14</source>
        <translation>Adobe APP14</translation>
    </message>
    <message>
        <source>This tag is present in JPEG files and contains encoding information. If removed, the image apperance may be altered. Because of this it is not recommended to remove. It contains no personal information, but does indicate that an Adobe product has been used.</source>
        <translation>Deze tag komt voor in JPEG-bestanden en bevat coderingsinformatie. Als hij wordt verwijderd, kan de afbeelding er anders uit gaan zien. Daarom wordt verwijderen afgeraden. Hij bevat geen persoonlijke informatie, maar laat wel zien dat er een product van Adobe is gebruikt.</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>Afbeeldingen toevoegen</translation>
    </message>
    <message>
        <source>Add Images from Folder</source>
        <translation>Afbeeldingen uit map toevoegen</translation>
    </message>
    <message>
        <source>Same as above, but you choose a folder and the program will add all images found in this folder and its sub-folders.</source>
        <translation>Zoals hierboven, maar u kiest een map en het programma voegt alle afbeeldingen toe die in deze map en de submappen staan.</translation>
    </message>
    <message>
        <source>Keep image orientation</source>
        <translation>Afbeeldingsoriëntatie behouden</translation>
    </message>
    <message>
        <source>A photo taken with the camera turned is stored on its side, with a tag (Orientation) that tells viewers to turn it upright. Removing all metadata removes that tag too, and the photo then appears on its side. When this is ticked, the Orientation tag is written back into the cleaned file, and nothing else is kept.</source>
        <translation>Een foto die met een gedraaide camera is genomen, wordt op zijn kant opgeslagen, met een tag (Orientation) die weergaveprogramma’s vertelt hem rechtop te draaien. Wie alle metadata verwijdert, verwijdert ook die tag, en dan ligt de foto op zijn kant. Als dit is aangevinkt, wordt de Orientation-tag teruggeschreven in het opgeschoonde bestand, en verder wordt niets bewaard.</translation>
    </message>
    <message>
        <source>Clear the file list</source>
        <translation>Bestandenlijst wissen</translation>
    </message>
    <message>
        <source>Remove selected files</source>
        <translation>Geselecteerde bestanden verwijderen</translation>
    </message>
    <message>
        <source>Browse for a folder to put the cleaned images in...</source>
        <translation>Een map kiezen voor de opgeschoonde afbeeldingen…</translation>
    </message>
    <message>
        <source>Remove Tiff IFD0 data</source>
        <translation>Tiff IFD0-gegevens verwijderen</translation>
    </message>
    <message>
        <source>Tiff images can contain information in the first data chunk (IFD0), separate from other tags. This applies to TIFF files as well as image types based on the TIFF file format: ARQ, ARW, CR2, DNG, ERF, EXIF, FFF, HDP, WDP, JXR, IIQ, MEF, MOS, NEF, NRW, ORF, ORI, PEF, RW2, RWL, SR2 &amp; SRW.</source>
        <translation>Tiff-afbeeldingen kunnen informatie bevatten in het eerste gegevensblok (IFD0), los van andere tags. Dit geldt voor TIFF-bestanden en voor afbeeldingstypen die op het TIFF-bestandsformaat zijn gebaseerd: ARQ, ARW, CR2, DNG, ERF, EXIF, FFF, HDP, WDP, JXR, IIQ, MEF, MOS, NEF, NRW, ORF, ORI, PEF, RW2, RWL, SR2 &amp; SRW.</translation>
    </message>
    <message>
        <source>Click here to add images, or drag and drop them onto the file list to the right.<byte value="xd"/>
<byte value="xd"/>
This program is primarily designed to work on JPEG images, but also works with other file formats, including: ARQ, ARW, CR2, CR3, CRW, CIFF, CS1, DCP, DNG, EPS, EPSF, FFF, FLIF, IND, INSP, ERF, HDP, HEIC, HEIF, WDP, JP2, JPX, JPEG, JXL, MEF, MIE, MOS, MPO, MRW, NEF, NRW, ORF, ORI, PEF, PS, PSB, RAF, RAW, RW2, RWL, SR2, SRW, THM, TIFF, VRD, X3F, WebP, AVIF, GIF &amp; APNG.<byte value="xd"/>
<byte value="xd"/>
Videos (MP4, MOV, M4V, 3GP &amp; 3G2) are cleaned of their metadata (GPS, dates, device, XMP), not re-encoded: the picture and sound stay exactly as they are.</source>
        <translation>Klik hier om afbeeldingen toe te voegen, of sleep ze naar de bestandslijst rechts.<byte value="xd"/>
<byte value="xd"/>
Dit programma is vooral bedoeld voor JPEG-afbeeldingen, maar werkt ook met andere bestandsformaten, waaronder: ARQ, ARW, CR2, CR3, CRW, CIFF, CS1, DCP, DNG, EPS, EPSF, FFF, FLIF, IND, INSP, ERF, HDP, HEIC, HEIF, WDP, JP2, JPX, JPEG, JXL, MEF, MIE, MOS, MPO, MRW, NEF, NRW, ORF, ORI, PEF, PS, PSB, RAF, RAW, RW2, RWL, SR2, SRW, THM, TIFF, VRD, X3F, WebP, AVIF, GIF &amp; APNG.<byte value="xd"/>
<byte value="xd"/>
Van video&apos;s (MP4, MOV, M4V, 3GP &amp; 3G2) worden de metadata (GPS, datums, apparaat, XMP) verwijderd zonder ze opnieuw te coderen: beeld en geluid blijven precies zoals ze zijn.</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>the recycle bin refused it</source>
        <translation>de prullenbak weigerde het</translation>
    </message>
    <message>
        <source>no home folder to keep a trash in</source>
        <translation>geen persoonlijke map om een prullenbak in te bewaren</translation>
    </message>
    <message>
        <source>the trash folder %1 cannot be used</source>
        <translation>de prullenbakmap %1 kan niet worden gebruikt</translation>
    </message>
    <message>
        <source>no free name in the trash %1</source>
        <translation>geen vrije naam in de prullenbak %1</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <source>Welcome to Pelaro!</source>
        <translation>Welkom bij Pelaro!</translation>
    </message>
    <message>
        <source>This program deletes metadata tags and thumbnails from inside image files. This helps to protect your online privacy, as well as saving disk space. Click &apos;next&apos; to begin.</source>
        <translation>Dit programma verwijdert metadata-tags en miniaturen uit afbeeldingsbestanden. Dat helpt uw privacy online te beschermen en bespaart bovendien schijfruimte. Klik op “Volgende” om te beginnen.</translation>
    </message>
    <message>
        <source>Homepage:</source>
        <translation>Website:</translation>
    </message>
</context>
<context>
    <name>WhatIsLeft</name>
    <message>
        <source>%1 tags in %2</source>
        <translation>%1 tags in %2</translation>
    </message>
    <message>
        <source>kept by your choice</source>
        <translation>op uw verzoek behouden</translation>
    </message>
    <message>
        <source>could not be removed (%1)</source>
        <translation>kon niet worden verwijderd (%1)</translation>
    </message>
    <message>
        <source>an attribute the file system keeps beside the file, not image metadata</source>
        <translation>een kenmerk dat het bestandssysteem naast het bestand bewaart, geen metadata van de afbeelding</translation>
    </message>
    <message>
        <source>part of the RAW format</source>
        <translation>onderdeel van het RAW-formaat</translation>
    </message>
    <message>
        <source>part of the TIFF structure</source>
        <translation>onderdeel van de TIFF-structuur</translation>
    </message>
    <message>
        <source>ExifTool left it in the file although its category was ticked</source>
        <translation>ExifTool heeft het in het bestand gelaten, hoewel de categorie ervan was aangevinkt</translation>
    </message>
    <message>
        <source>1 file still holds identifying metadata.</source>
        <translation>1 bestand bevat nog identificerende metadata.</translation>
    </message>
    <message>
        <source>%1 files still hold identifying metadata.</source>
        <translation>%1 bestanden bevatten nog identificerende metadata.</translation>
    </message>
    <message>
        <source>All cleaned files are free of identifying metadata.</source>
        <translation>Alle opgeschoonde bestanden zijn vrij van identificerende metadata.</translation>
    </message>
    <message>
        <source>No file that could be checked holds identifying metadata.</source>
        <translation>Geen van de bestanden die konden worden gecontroleerd, bevat identificerende metadata.</translation>
    </message>
    <message>
        <source>1 file could not be checked.</source>
        <translation>1 bestand kon niet worden gecontroleerd.</translation>
    </message>
    <message>
        <source>%1 files could not be checked.</source>
        <translation>%1 bestanden konden niet worden gecontroleerd.</translation>
    </message>
    <message>
        <source>could not be checked: %1</source>
        <translation>kon niet worden gecontroleerd: %1</translation>
    </message>
    <message>
        <source>1 file holds nothing identifying.</source>
        <translation>1 bestand bevat niets identificerends.</translation>
    </message>
    <message>
        <source>%1 files hold nothing identifying.</source>
        <translation>%1 bestanden bevatten niets identificerends.</translation>
    </message>
    <message>
        <source>comment</source>
        <translation>commentaar</translation>
    </message>
    <message>
        <source>content credentials</source>
        <translation>inhoudsreferenties</translation>
    </message>
    <message>
        <source>date</source>
        <translation>datum</translation>
    </message>
    <message>
        <source>device</source>
        <translation>apparaat</translation>
    </message>
    <message>
        <source>download origin</source>
        <translation>downloadherkomst</translation>
    </message>
    <message>
        <source>edit history</source>
        <translation>bewerkingsgeschiedenis</translation>
    </message>
    <message>
        <source>embedded image</source>
        <translation>ingebedde afbeelding</translation>
    </message>
    <message>
        <source>generator text</source>
        <translation>generatortekst</translation>
    </message>
    <message>
        <source>identifier</source>
        <translation>identificatiecode</translation>
    </message>
    <message>
        <source>location</source>
        <translation>locatie</translation>
    </message>
    <message>
        <source>person</source>
        <translation>persoon</translation>
    </message>
    <message>
        <source>trailing data</source>
        <translation>aangehangen gegevens</translation>
    </message>
    <message>
        <source>ExifTool cannot remove it from this kind of file</source>
        <translation>ExifTool kan het niet uit dit soort bestanden verwijderen</translation>
    </message>
    <message>
        <source>ExifTool %1 or newer removes it</source>
        <translation>ExifTool %1 of nieuwer verwijdert het</translation>
    </message>
    <message>
        <source>ExifTool %1 or newer removes it; this is %2</source>
        <translation>ExifTool %1 of nieuwer verwijdert het; de gebruikte versie is %2</translation>
    </message>
    <message>
        <source>1 file keeps data you chose to keep.</source>
        <translation>1 bestand behoudt gegevens die u wilde behouden.</translation>
    </message>
    <message>
        <source>%1 files keep data you chose to keep.</source>
        <translation>%1 bestanden behouden gegevens die u wilde behouden.</translation>
    </message>
    <message>
        <source>1 file holds data that could not be removed.</source>
        <translation>1 bestand bevat gegevens die niet konden worden verwijderd.</translation>
    </message>
    <message>
        <source>%1 files hold data that could not be removed.</source>
        <translation>%1 bestanden bevatten gegevens die niet konden worden verwijderd.</translation>
    </message>
    <message>
        <source>The check was stopped before 1 file was read.</source>
        <translation>De controle is gestopt voordat 1 bestand was gelezen.</translation>
    </message>
    <message>
        <source>The check was stopped before %1 files were read.</source>
        <translation>De controle is gestopt voordat %1 bestanden waren gelezen.</translation>
    </message>
    <message>
        <source>part of the video&apos;s structure</source>
        <translation>onderdeel van de structuur van de video</translation>
    </message>
    <message>
        <source>cleaning removes it</source>
        <translation>opschonen verwijdert het</translation>
    </message>
    <message>
        <source>part of the Photoshop file&apos;s structure</source>
        <translation>deel van de structuur van het Photoshop-bestand</translation>
    </message>
    <message>
        <source>ExifTool cannot remove a segment inside the image data</source>
        <translation>ExifTool kan geen segment binnen de beeldgegevens verwijderen</translation>
    </message>
    <message>
        <source>metadata inside the image data</source>
        <translation>metadata binnen de beeldgegevens</translation>
    </message>
    <message>
        <source>the file name holds a date</source>
        <translation>de bestandsnaam bevat een datum</translation>
    </message>
</context>
<context>
    <name>WhatIsLeftCheck</name>
    <message>
        <source>ExifTool gave no information about this file</source>
        <translation>ExifTool gaf geen informatie over dit bestand</translation>
    </message>
    <message>
        <source>ExifTool&apos;s answer could not be read (%1)</source>
        <translation>Het antwoord van ExifTool kon niet worden gelezen (%1)</translation>
    </message>
    <message>
        <source>ExifTool ended abnormally while reading this file</source>
        <translation>ExifTool is onverwacht beëindigd tijdens het lezen van dit bestand</translation>
    </message>
    <message>
        <source>ExifTool made no progress on this file for too long and was stopped</source>
        <translation>ExifTool kwam te lang niet verder met dit bestand en is gestopt</translation>
    </message>
    <message>
        <source>ExifTool could not be started (%1)</source>
        <translation>ExifTool kon niet worden gestart (%1)</translation>
    </message>
    <message>
        <source>The check was not sent to ExifTool (%1)</source>
        <translation>De controle is niet naar ExifTool gestuurd (%1)</translation>
    </message>
    <message>
        <source>it is not a regular file (a FIFO, a device or a socket)</source>
        <translation>het is geen gewoon bestand (een FIFO, een apparaat of een socket)</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>The settings could not be saved (%1). The settings saved before are kept.</source>
        <translation>De instellingen konden niet worden opgeslagen (%1). De eerder opgeslagen instellingen blijven behouden.</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Volgende &gt;</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>&amp;Start &gt;</source>
        <translation>&amp;Beginnen &gt;</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Choose Image Files</source>
        <translation>Afbeeldingsbestanden kiezen</translation>
    </message>
    <message>
        <source>Add the images you want to clean. When you are ready, click &apos;next&apos; to continue to the output page.</source>
        <translation>Voeg de afbeeldingen toe die u wilt opschonen. Klik daarna op “Volgende” om naar de uitvoerpagina te gaan.</translation>
    </message>
    <message>
        <source>Options (1/3)</source>
        <translation>Opties (1/3)</translation>
    </message>
    <message>
        <source>Decide where and how to save the cleaned files. Click &apos;next&apos; to continue to the second options page.</source>
        <translation>Bepaal waar en hoe de opgeschoonde bestanden worden opgeslagen. Klik op “Volgende” om naar de tweede optiepagina te gaan.</translation>
    </message>
    <message>
        <source>Options (2/3)</source>
        <translation>Opties (2/3)</translation>
    </message>
    <message>
        <source>Decide which metadata tags you want to remove.</source>
        <translation>Bepaal welke metadata-tags u wilt verwijderen.</translation>
    </message>
    <message>
        <source>Options (3/3)</source>
        <translation>Opties (3/3)</translation>
    </message>
    <message>
        <source>Set additional options and processing rules.</source>
        <translation>Stel meer opties en verwerkingsregels in.</translation>
    </message>
    <message>
        <source>Ready to Start</source>
        <translation>Klaar om te beginnen</translation>
    </message>
    <message>
        <source>The wizard has now collected enough information to begin processing the images!</source>
        <translation>De assistent heeft nu genoeg informatie verzameld om de afbeeldingen te gaan verwerken!</translation>
    </message>
    <message>
        <source>Cleaning Images</source>
        <translation>Afbeeldingen opschonen</translation>
    </message>
    <message>
        <source>Please wait while the images are being processed...</source>
        <translation>Even geduld terwijl de afbeeldingen worden verwerkt…</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>The wizard has finished cleaning the images! Press the exit button to quit, or the back button to process more files.</source>
        <translation>De assistent is klaar met het opschonen van de afbeeldingen! Klik op “Afsluiten” om te stoppen, of op “Terug” om meer bestanden te verwerken.</translation>
    </message>
    <message>
        <source>Error %1: %2</source>
        <translation>Fout %1: %2</translation>
    </message>
    <message>
        <source>No images are listed.</source>
        <translation>Er staan geen afbeeldingen in de lijst.</translation>
    </message>
    <message>
        <source>The output folder, prefix or suffix is empty.</source>
        <translation>De uitvoermap, het prefix of het suffix is leeg.</translation>
    </message>
    <message>
        <source>No kind of metadata is chosen for removal.</source>
        <translation>Er is geen soort metadata gekozen om te verwijderen.</translation>
    </message>
    <message>
        <source>Problem Log</source>
        <translation>Probleemlogboek</translation>
    </message>
    <message>
        <source>What Is Left</source>
        <translation>Wat er over is</translation>
    </message>
    <message>
        <source>Do you want to close Pelaro?</source>
        <translation>Wilt u Pelaro sluiten?</translation>
    </message>
    <message>
        <source>The desktop has no program to open this folder:

%1

Copy its path to the clipboard?</source>
        <translation>Het bureaublad heeft geen programma om deze map te openen:

%1

Het pad ervan naar het klembord kopiëren?</translation>
    </message>
</context>
<context>
    <name>frmReport</name>
    <message>
        <source>Metadata Viewer - %1</source>
        <translation>Metadataweergave - %1</translation>
    </message>
</context>
<context>
    <name>pelaro-cli</name>
    <message>
        <source>The output exists already and was kept (--yes replaces it)</source>
        <translation>De uitvoer bestaat al en is behouden (--yes vervangt hem)</translation>
    </message>
    <message>
        <source>Listed more than once, cleaned once</source>
        <translation>Meer dan eens vermeld, één keer opgeschoond</translation>
    </message>
    <message>
        <source>Not started: the run was interrupted</source>
        <translation>Niet begonnen: de uitvoering is onderbroken</translation>
    </message>
    <message>
        <source>Interrupted before anything was cleaned.</source>
        <translation>Onderbroken voordat er iets was opgeschoond.</translation>
    </message>
    <message>
        <source>Stopping: no new file is started; the files in hand are being finished.</source>
        <translation>Bezig met stoppen: er wordt geen nieuw bestand begonnen; de bestanden in bewerking worden afgemaakt.</translation>
    </message>
    <message>
        <source>The output exists already and would be kept (--yes replaces it)</source>
        <translation>De uitvoer bestaat al en zou worden behouden (--yes vervangt hem)</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (exists; kept without --yes)</source>
        <translation>%1 -&gt; %2 (bestaat; behouden zonder --yes)</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (replaces the existing file)</source>
        <translation>%1 -&gt; %2 (vervangt het bestaande bestand)</translation>
    </message>
    <message>
        <source>Dry run, nothing was written. Files to clean: %1.</source>
        <translation>Proefdraai, er is niets geschreven. Op te schonen bestanden: %1.</translation>
    </message>
    <message>
        <source>%1 still holds identifying metadata: %2</source>
        <translation>%1 bevat nog identificerende metadata: %2</translation>
    </message>
    <message>
        <source>not cleaned: %1: %2</source>
        <translation>niet opgeschoond: %1: %2</translation>
    </message>
    <message>
        <source>kept: %1 exists already (--yes replaces it)</source>
        <translation>behouden: %1 bestaat al (--yes vervangt het)</translation>
    </message>
    <message>
        <source>Files cleaned: %1</source>
        <translation>Opgeschoonde bestanden: %1</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>mislukt: %1</translation>
    </message>
    <message>
        <source>skipped: %1</source>
        <translation>overgeslagen: %1</translation>
    </message>
    <message>
        <source>existing outputs kept: %1</source>
        <translation>bestaande uitvoer behouden: %1</translation>
    </message>
    <message>
        <source>not started: %1</source>
        <translation>niet begonnen: %1</translation>
    </message>
    <message>
        <source> (%1 s).</source>
        <translation> (%1 s).</translation>
    </message>
    <message>
        <source>Cancelled: %1</source>
        <translation>Geannuleerd: %1</translation>
    </message>
    <message>
        <source>Problem log: %1</source>
        <translation>Probleemlogboek: %1</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Deze hulp tonen en afsluiten.</translation>
    </message>
    <message>
        <source>Show Pelaro&apos;s version and the ExifTool it runs, and exit.</source>
        <translation>De versie van Pelaro en de gebruikte ExifTool tonen, en afsluiten.</translation>
    </message>
    <message>
        <source>Clean the originals in place.</source>
        <translation>De originelen ter plekke opschonen.</translation>
    </message>
    <message>
        <source>Write the cleaned copies into DIR (made when missing).</source>
        <translation>De opgeschoonde kopieën in DIR schrijven (wordt zo nodig aangemaakt).</translation>
    </message>
    <message>
        <source>Write each cleaned copy beside its original, named TEXT and the original&apos;s name.</source>
        <translation>Elke opgeschoonde kopie naast het origineel schrijven, met als naam TEXT gevolgd door de naam van het origineel.</translation>
    </message>
    <message>
        <source>Write each cleaned copy beside its original, named the original&apos;s name with TEXT before the extension. The default, with &quot;_cleaned&quot;. At most one of --overwrite, --folder, --prefix and --suffix.</source>
        <translation>Elke opgeschoonde kopie naast het origineel schrijven, met als naam die van het origineel met TEXT vóór de extensie. Standaard, met &quot;_cleaned&quot;. Hoogstens één van --overwrite, --folder, --prefix en --suffix.</translation>
    </message>
    <message>
        <source>The kinds of metadata to remove, comma-separated: all (the default: everything the window&apos;s &quot;All supported&quot; removes), or any of %1, which work as the window&apos;s boxes. For check: what was removed on purpose; the rest counts as kept by choice.</source>
        <translation>De soorten metadata die verwijderd worden, gescheiden door komma&apos;s: all (standaard: alles wat “Alle ondersteunde” in het venster verwijdert), of een of meer van %1, die werken als de vakjes in het venster. Voor check: wat bewust is verwijderd; de rest telt als op verzoek behouden.</translation>
    </message>
    <message>
        <source>Do not clean a file about which ExifTool has a minor warning.</source>
        <translation>Een bestand waarover ExifTool een kleine waarschuwing geeft niet opschonen.</translation>
    </message>
    <message>
        <source>Give each cleaned file a random date (random), or the date WHEN, &quot;YYYY-MM-DD HH:MM:SS&quot; (years 1980 to 2100).</source>
        <translation>Elk opgeschoond bestand een willekeurige datum geven (random), of de datum WHEN, &quot;YYYY-MM-DD HH:MM:SS&quot; (jaren 1980 tot 2100).</translation>
    </message>
    <message>
        <source>Move the originals ExifTool could not read to the trash (trash) or into DIR (write ./trash for a folder of that name).</source>
        <translation>De originelen die ExifTool niet kon lezen naar de prullenbak (trash) of naar DIR verplaatsen (schrijf ./trash voor een map met die naam).</translation>
    </message>
    <message>
        <source>Write a photo&apos;s orientation back after removing Exif, so it stays upright (the default).</source>
        <translation>De oriëntatie van een foto na het verwijderen van Exif terugschrijven, zodat hij rechtop blijft (standaard).</translation>
    </message>
    <message>
        <source>Remove the orientation with the rest of Exif.</source>
        <translation>De oriëntatie samen met de rest van Exif verwijderen.</translation>
    </message>
    <message>
        <source>Start from the window&apos;s stored settings instead of its first-run options (settings.ini beside pelaro-cli when a PORTABLE file is there, otherwise the user&apos;s settings). Options given as well override them.</source>
        <translation>Uitgaan van de opgeslagen instellingen van het venster in plaats van de opties bij de eerste start (settings.ini naast pelaro-cli als daar een bestand PORTABLE staat, anders de instellingen van de gebruiker). Daarnaast opgegeven opties gaan voor.</translation>
    </message>
    <message>
        <source>Run N ExifTool processes side by side (default: one per processor core).</source>
        <translation>N ExifTool-processen naast elkaar uitvoeren (standaard: één per processorkern).</translation>
    </message>
    <message>
        <source>Also take the paths listed in FILE, one a line (- reads standard input).</source>
        <translation>Ook de paden uit FILE nemen, één per regel (- leest standaardinvoer).</translation>
    </message>
    <message>
        <source>The --files-from list separates its paths with NUL characters.</source>
        <translation>De lijst van --files-from scheidt de paden met NUL-tekens.</translation>
    </message>
    <message>
        <source>Print each input and the output it would get; write nothing.</source>
        <translation>Elke invoer tonen met de uitvoer die hij zou krijgen; niets schrijven.</translation>
    </message>
    <message>
        <source>Replace cleaned copies that exist already. Without it they are kept and reported as declined; pelaro-cli never asks.</source>
        <translation>Opgeschoonde kopieën vervangen die al bestaan. Zonder deze optie blijven ze staan en worden ze gemeld als declined; pelaro-cli vraagt nooit iets.</translation>
    </message>
    <message>
        <source>Print JSON Lines on standard output: one object per file, then a summary object (show: ExifTool&apos;s JSON).</source>
        <translation>JSON Lines naar standaarduitvoer schrijven: één object per bestand, daarna een samenvattingsobject (show: de JSON van ExifTool).</translation>
    </message>
    <message>
        <source>No progress bar and no summary (check: no report; the exit code tells).</source>
        <translation>Geen voortgangsbalk en geen samenvatting (check: geen rapport; de afsluitcode zegt het).</translation>
    </message>
    <message>
        <source>Files and folders.</source>
        <translation>Bestanden en mappen.</translation>
    </message>
    <message>
        <source>--remove needs at least one kind of metadata</source>
        <translation>--remove heeft minstens één soort metadata nodig</translation>
    </message>
    <message>
        <source>--remove: &quot;all&quot; cannot be combined with other kinds; list them one by one</source>
        <translation>--remove: &quot;all&quot; kan niet met andere soorten worden gecombineerd; noem ze een voor een</translation>
    </message>
    <message>
        <source>--remove: &quot;%1&quot; is no kind of metadata; use all or any of %2</source>
        <translation>--remove: &quot;%1&quot; is geen soort metadata; gebruik all of een of meer van %2</translation>
    </message>
    <message>
        <source>--reset-dates: &quot;%1&quot; is neither random nor a date in the form &quot;YYYY-MM-DD HH:MM:SS&quot;</source>
        <translation>--reset-dates: &quot;%1&quot; is geen random en geen datum in de vorm &quot;YYYY-MM-DD HH:MM:SS&quot;</translation>
    </message>
    <message>
        <source>--reset-dates: &quot;%1&quot; is not a date of the calendar</source>
        <translation>--reset-dates: &quot;%1&quot; is geen bestaande kalenderdatum</translation>
    </message>
    <message>
        <source>--reset-dates: the year must be from %1 to %2</source>
        <translation>--reset-dates: het jaar moet van %1 tot %2 lopen</translation>
    </message>
    <message>
        <source>no kind of metadata is chosen for removal</source>
        <translation>er is geen soort metadata gekozen om te verwijderen</translation>
    </message>
    <message>
        <source>the output folder is empty</source>
        <translation>de uitvoermap is leeg</translation>
    </message>
    <message>
        <source>the prefix is empty</source>
        <translation>het prefix is leeg</translation>
    </message>
    <message>
        <source>the suffix is empty</source>
        <translation>het suffix is leeg</translation>
    </message>
    <message>
        <source>choose one of --overwrite, --folder, --prefix and --suffix, not %1</source>
        <translation>kies één van --overwrite, --folder, --prefix en --suffix, niet %1</translation>
    </message>
    <message>
        <source>--folder needs a folder</source>
        <translation>--folder heeft een map nodig</translation>
    </message>
    <message>
        <source>--folder: %1 is not a folder</source>
        <translation>--folder: %1 is geen map</translation>
    </message>
    <message>
        <source>--on-fail needs trash or a folder</source>
        <translation>--on-fail heeft trash of een map nodig</translation>
    </message>
    <message>
        <source>--keep-orientation and --no-keep-orientation contradict each other</source>
        <translation>--keep-orientation en --no-keep-orientation spreken elkaar tegen</translation>
    </message>
    <message>
        <source>%1 does not apply to %2</source>
        <translation>%1 geldt niet voor %2</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 is meer dan eens opgegeven</translation>
    </message>
    <message>
        <source>an empty path was given</source>
        <translation>er is een leeg pad opgegeven</translation>
    </message>
    <message>
        <source>show takes exactly one file</source>
        <translation>show neemt precies één bestand</translation>
    </message>
    <message>
        <source>--files-from needs a file, or - for standard input</source>
        <translation>--files-from heeft een bestand nodig, of - voor standaardinvoer</translation>
    </message>
    <message>
        <source>--null applies only with --files-from</source>
        <translation>--null geldt alleen samen met --files-from</translation>
    </message>
    <message>
        <source>no files or folders given</source>
        <translation>geen bestanden of mappen opgegeven</translation>
    </message>
    <message>
        <source>--jobs takes a number from 1 to %1, not &quot;%2&quot;</source>
        <translation>--jobs neemt een getal van 1 tot %1, niet &quot;%2&quot;</translation>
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
Uitvoer:
  clean schrijft het pad van elke opgeschoonde kopie naar standaarduitvoer, één per regel;
  met --dry-run in plaats daarvan &quot;INPUT -&gt; OUTPUT&quot; voor elk bestand. Problemen, de
  voortgangsbalk (in een terminal) en de samenvatting gaan naar standaardfout. Met --json
  bevat standaarduitvoer één object per bestand (&quot;type&quot;: &quot;file&quot;, input, output, status:
  cleaned, failed, skipped, declined, duplicate of cancelled, error, findings) en een
  laatste object met &quot;type&quot;: &quot;summary&quot;.

Afsluitcodes:
  0    elk bestand is opgeschoond (een bestaande uitvoer die zonder --yes is behouden,
       telt als klaar); check: niets identificerends gevonden
  1    sommige bestanden zijn mislukt of overgeslagen; show: het bestand kon niet worden
       gelezen; check: identificerende metadata gevonden, of een bestand kon niet
       worden gecontroleerd
  2    gebruiksfout, ExifTool ontbreekt of is te oud, of een uitvoering kon niet starten
  130  onderbroken (Ctrl-C, SIGINT of SIGTERM): er is geen nieuw bestand begonnen en de
       bestanden die in bewerking waren, zijn afgemaakt

Omgeving:
  PELARO_EXIFTOOL  het ExifTool-programma dat wordt uitgevoerd; anders exiftool naast
                   pelaro-cli, daarna in het PATH
</translation>
    </message>
    <message>
        <source>PELARO_EXIFTOOL names %1, which is no program that can be run</source>
        <translation>PELARO_EXIFTOOL noemt %1, maar dat is geen programma dat kan worden uitgevoerd</translation>
    </message>
    <message>
        <source>ExifTool at %1 could not be run: %2</source>
        <translation>ExifTool in %1 kon niet worden uitgevoerd: %2</translation>
    </message>
    <message>
        <source>--files-from: %1 cannot be read (%2)</source>
        <translation>--files-from: %1 kan niet worden gelezen (%2)</translation>
    </message>
    <message>
        <source>Not a supported image type, not cleaned</source>
        <translation>Geen ondersteund afbeeldingstype, niet opgeschoond</translation>
    </message>
    <message>
        <source>Try &quot;pelaro-cli --help&quot; for more information.</source>
        <translation>Typ “pelaro-cli --help” voor meer informatie.</translation>
    </message>
    <message>
        <source>%1 is a folder; show takes one file</source>
        <translation>%1 is een map; show neemt één bestand</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 kon niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>Pelaro %1 (pelaro-cli)</source>
        <translation>Pelaro %1 (pelaro-cli)</translation>
    </message>
    <message>
        <source>ExifTool: none (%1)</source>
        <translation>ExifTool: geen (%1)</translation>
    </message>
    <message>
        <source>ExifTool: %1</source>
        <translation>ExifTool: %1</translation>
    </message>
    <message>
        <source>ExifTool %1 at %2</source>
        <translation>ExifTool %1 in %2</translation>
    </message>
    <message>
        <source> (too old: Pelaro runs ExifTool %1 or newer)</source>
        <translation> (te oud: Pelaro gebruikt ExifTool %1 of nieuwer)</translation>
    </message>
    <message>
        <source>note: %1 (%2 takes them)</source>
        <translation>opmerking: %1 (%2 neemt ze mee)</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Waarschuwing: %1</translation>
    </message>
    <message>
        <source>%1 is a link: the file it leads to was cleaned</source>
        <translation>%1 is een koppeling: het bestand waarnaar die leidt, is opgeschoond</translation>
    </message>
    <message>
        <source>watch: write the cleaned copies into DIR, as --folder does; files in DIR are never taken as input.</source>
        <translation>watch: de opgeschoonde kopieën in DIR schrijven, zoals --folder; bestanden in DIR worden nooit als invoer genomen.</translation>
    </message>
    <message>
        <source>A folder also gives the links to images in it (left out otherwise: a link in a folder may lead anywhere).</source>
        <translation>Een map levert ook de koppelingen naar afbeeldingen erin (anders weggelaten: een koppeling in een map kan overal heen leiden).</translation>
    </message>
    <message>
        <source>A folder also gives the files whose names are what --prefix or --suffix makes of another image there (left out otherwise: they are earlier cleaned copies).</source>
        <translation>Een map levert ook de bestanden waarvan de naam is wat --prefix of --suffix van een andere afbeelding daar maakt (anders weggelaten: het zijn eerdere opgeschoonde kopieën).</translation>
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
        <translation>Verwijdert met ExifTool metadata uit afbeeldingen, met de regels en opties van het Pelaro-venster.

Opdrachten:
  clean PATH...   De bestanden opschonen, en de afbeeldingen in de mappen: een map voegt
                  toe wat “Uit map toevoegen” in het venster toevoegt (de ondersteunde
                  afbeeldingen, ook in submappen, zonder verborgen bestanden). Een hier
                  genoemd bestand dat geen ondersteund afbeeldingstype is, wordt als
                  overgeslagen (skipped) gemeld.
  watch DIR       Elke ondersteunde afbeelding opschonen die in DIR of de submappen
                  ervan verschijnt, zodra die niet meer verandert, tot het stoppen
                  (Ctrl-C, SIGTERM). Afbeeldingen die er al staan, worden ook opgeschoond,
                  tenzij hun opgeschoonde kopie bestaat en niet ouder is (met --overwrite:
                  tenzij een watch ze heeft opgeschoond en ze sindsdien niet zijn gewijzigd).
  show FILE       De metadata van FILE tonen zoals de viewer van het venster ze toont.
  check PATH...   De identificerende metadata melden die de bestanden (en de afbeeldingen
                  in de mappen) nog bevatten.

Zet -- voor paden die met &quot;-&quot; beginnen.</translation>
    </message>
    <message>
        <source>clean, watch, show or check.</source>
        <translation>clean, watch, show of check.</translation>
    </message>
    <message>
        <source>--reset-dates: %1 does not exist here: the clocks skip that hour for daylight saving time</source>
        <translation>--reset-dates: %1 bestaat hier niet: de klok slaat dat uur over vanwege de zomertijd</translation>
    </message>
    <message>
        <source>no command given; use clean, watch, show or check</source>
        <translation>geen opdracht opgegeven; gebruik clean, watch, show of check</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no command; use clean, watch, show or check</source>
        <translation>“%1” is geen opdracht; gebruik clean, watch, show of check</translation>
    </message>
    <message>
        <source>watch takes exactly one folder that exists</source>
        <translation>watch verwacht precies één bestaande map</translation>
    </message>
    <message>
        <source>watch: %1 would receive its own outputs; choose another folder</source>
        <translation>watch: %1 zou zijn eigen uitvoer ontvangen; kies een andere map</translation>
    </message>
    <message>
        <source>Watching %1; Ctrl-C stops.</source>
        <translation>%1 wordt bewaakt; Ctrl-C stopt.</translation>
    </message>
    <message>
        <source>watch: %1 cannot be written (%2)</source>
        <translation>watch: %1 kan niet worden geschreven (%2)</translation>
    </message>
    <message>
        <source>With --json, give each file&apos;s number of tags before and after cleaning (tagsBefore, tagsAfter); it costs a read of every original.</source>
        <translation>Geef met --json per bestand het aantal tags vóór en na het opschonen (tagsBefore, tagsAfter); daarvoor wordt elk origineel gelezen.</translation>
    </message>
    <message>
        <source>--counts applies only with --json</source>
        <translation>--counts geldt alleen samen met --json</translation>
    </message>
    <message>
        <source>Name the cleaned copies: keep the original&apos;s name (keep, the default), number them in the order of the files (counter: photo-0001.jpg ...), or give each a random name (random). The extension stays, --prefix and --suffix still apply, and a new name never replaces an existing file. Not with --overwrite.</source>
        <translation>Geeft de opgeschoonde kopieën een naam: de naam van het origineel behouden (keep, de standaard), ze nummeren in de volgorde van de bestanden (counter: photo-0001.jpg ...) of elk een willekeurige naam geven (random). De extensie blijft, --prefix en --suffix gelden nog steeds, en een nieuwe naam vervangt nooit een bestaand bestand. Niet met --overwrite.</translation>
    </message>
    <message>
        <source>--rename: &quot;%1&quot; is none of keep, counter and random</source>
        <translation>--rename: &quot;%1&quot; is geen keep, counter of random</translation>
    </message>
    <message>
        <source>--rename names the cleaned copies; it does not apply with --overwrite</source>
        <translation>--rename geeft de opgeschoonde kopieën een naam; het geldt niet met --overwrite</translation>
    </message>
    <message>
        <source>What becomes of the side files beside each image (same name, ending in .xmp, .aae, .thm, .srt or .c2pa, or the whole name and .xmp): keep them as they are and report what they hold (keep, the default), clean the XMP, THM and SRT ones beside the cleaned image under its output name and leave out AAE and C2PA (clean), or write none beside the copies (leave-out; with --overwrite the same as keep).</source>
        <translation>Wat er gebeurt met de bijbestanden naast elke afbeelding (dezelfde naam eindigend op .xmp, .aae, .thm, .srt of .c2pa, of de volledige naam en .xmp): laten zoals ze zijn en melden wat ze bevatten (keep, de standaard), de XMP-, THM- en SRT-bestanden naast de opgeschoonde afbeelding onder de uitvoernaam opschonen en AAE en C2PA weglaten (clean), of er geen naast de kopieën schrijven (leave-out; met --overwrite hetzelfde als keep).</translation>
    </message>
    <message>
        <source>--side-files: &quot;%1&quot; is none of keep, clean and leave-out</source>
        <translation>--side-files: &quot;%1&quot; is geen van keep, clean en leave-out</translation>
    </message>
</context>
<context>
    <name>SideFiles</name>
    <message>
        <source>1 position in a subtitle track</source>
        <translation>1 positie in een ondertitelspoor</translation>
    </message>
    <message>
        <source>%1 positions in a subtitle track</source>
        <translation>%1 posities in een ondertitelspoor</translation>
    </message>
    <message>
        <source>cleaning in place leaves it where it is</source>
        <translation>bij het opschonen van de originelen blijft het waar het is</translation>
    </message>
    <message>
        <source>never rewritten</source>
        <translation>wordt nooit herschreven</translation>
    </message>
    <message>
        <source>%1 holds: %2</source>
        <translation>%1 bevat: %2</translation>
    </message>
    <message>
        <source>Side files kept as they were: %1</source>
        <translation>Bijbestanden gelaten zoals ze waren: %1</translation>
    </message>
    <message>
        <source>Side files cleaned: %1</source>
        <translation>Opgeschoonde bijbestanden: %1</translation>
    </message>
    <message>
        <source>Side files left out: %1</source>
        <translation>Weggelaten bijbestanden: %1</translation>
    </message>
    <message>
        <source>Side files that could not be cleaned: %1</source>
        <translation>Bijbestanden die niet konden worden opgeschoond: %1</translation>
    </message>
    <message>
        <source>a file of that name is there already and was kept</source>
        <translation>er staat al een bestand met die naam en het is behouden</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>het kon niet worden gelezen</translation>
    </message>
    <message>
        <source>its folder&apos;s name holds &quot;%&quot;, which ExifTool cannot be given</source>
        <translation>de naam van de map bevat &quot;%&quot;, wat niet aan ExifTool kan worden doorgegeven</translation>
    </message>
    <message>
        <source>ExifTool wrote no cleaned copy</source>
        <translation>ExifTool heeft geen opgeschoonde kopie geschreven</translation>
    </message>
    <message>
        <source>it was replaced by something else during the run</source>
        <translation>het werd tijdens de uitvoering door iets anders vervangen</translation>
    </message>
</context>
</TS>
