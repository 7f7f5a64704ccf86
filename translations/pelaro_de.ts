<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AdditionalOptionsPage</name>
    <message>
        <source>Obfuscate File &amp;Dates</source>
        <translation>&amp;Dateidatum verschleiern</translation>
    </message>
    <message>
        <source>Generate a &amp;random date</source>
        <translation>Zufälliges Datum &amp;generieren</translation>
    </message>
    <message>
        <source>Set to ne&amp;w date:</source>
        <translation>Auf &amp;neues Datum setzen:</translation>
    </message>
    <message>
        <source>(change)</source>
        <translation>(ändern)</translation>
    </message>
    <message>
        <source>If processing &amp;fails, move original file to:</source>
        <translation>Bei &amp;Fehlern die Originaldatei verschieben nach:</translation>
    </message>
    <message>
        <source>Recycle b&amp;in</source>
        <translation>&amp;Papierkorb</translation>
    </message>
    <message>
        <source>F&amp;older:</source>
        <translation>&amp;Ordner:</translation>
    </message>
    <message>
        <source>&amp;Keep image orientation</source>
        <translation>Bildausrichtung &amp;erhalten</translation>
    </message>
    <message>
        <source>Ignore minor errors and warnings</source>
        <translation>Kleinere Fehler und Warnungen ignorieren</translation>
    </message>
    <message>
        <source>Additional Options</source>
        <translation>Weitere Optionen</translation>
    </message>
    <message>
        <source>Select output folder:</source>
        <translation>Zielordner auswählen:</translation>
    </message>
    <message>
        <source>Tras&amp;h</source>
        <translation>&amp;Papierkorb</translation>
    </message>
    <message>
        <source>The folder does not exist yet; it is made when a file fails.</source>
        <translation>Den Ordner gibt es noch nicht; er wird beim ersten Fehlschlag angelegt.</translation>
    </message>
</context>
<context>
    <name>ButtonRow</name>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Weiter &gt;</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
</context>
<context>
    <name>CleanedFilesList</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Show &amp;Metadata</source>
        <translation>&amp;Metadaten anzeigen</translation>
    </message>
    <message>
        <source>Not offered: no longer the file this run cleaned (changed, replaced or removed since):

%1</source>
        <translation>Nicht angeboten: nicht mehr die Datei, die dieser Durchlauf bereinigt hat (seitdem geändert, ersetzt oder entfernt):

%1</translation>
    </message>
    <message>
        <source>Changed since the run: not offered</source>
        <translation>Seit dem Durchlauf geändert: nicht angeboten</translation>
    </message>
</context>
<context>
    <name>CleaningController</name>
    <message>
        <source>Open problem log...</source>
        <translation>Problemprotokoll öffnen...</translation>
    </message>
    <message>
        <source>Files of this run (double-click one to see its metadata):</source>
        <translation>Dateien dieses Durchlaufs (ein Doppelklick zeigt die Metadaten):</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
</context>
<context>
    <name>CleaningPlan</name>
    <message>
        <source>The file name is not valid UTF-8 and cannot be handed to ExifTool exactly; rename the file, not cleaned</source>
        <translation>Der Dateiname ist kein gültiges UTF-8 und kann nicht unverändert an ExifTool übergeben werden; benennen Sie die Datei um, nicht bereinigt</translation>
    </message>
    <message>
        <source>File name holds a line break and cannot be handed to ExifTool, not cleaned</source>
        <translation>Der Dateiname enthält einen Zeilenumbruch und kann nicht an ExifTool übergeben werden, nicht bereinigt</translation>
    </message>
    <message>
        <source>File not found, not cleaned</source>
        <translation>Datei nicht gefunden, nicht bereinigt</translation>
    </message>
    <message>
        <source>Output would overwrite the original, not cleaned</source>
        <translation>Die Ausgabedatei würde das Original überschreiben, nicht bereinigt</translation>
    </message>
    <message>
        <source>Output would overwrite another image of this batch, not cleaned</source>
        <translation>Die Ausgabedatei würde ein anderes Bild dieses Durchlaufs überschreiben, nicht bereinigt</translation>
    </message>
    <message>
        <source>holds a folder separator (&quot;/&quot; or &quot;\&quot;)</source>
        <translation>enthält ein Ordnertrennzeichen („/“ oder „\“)</translation>
    </message>
    <message>
        <source>is only dots</source>
        <translation>besteht nur aus Punkten</translation>
    </message>
    <message>
        <source>holds a control character</source>
        <translation>enthält ein Steuerzeichen</translation>
    </message>
    <message>
        <source>holds &quot;%1&quot;, which file names cannot hold here</source>
        <translation>enthält „%1“, das hier in Dateinamen nicht vorkommen darf</translation>
    </message>
    <message>
        <source>holds a line break</source>
        <translation>enthält einen Zeilenumbruch</translation>
    </message>
    <message>
        <source>The prefix &quot;%1&quot; %2; it must be a plain part of a file name.</source>
        <translation>Das Präfix „%1“ %2; es muss ein einfacher Bestandteil eines Dateinamens sein.</translation>
    </message>
    <message>
        <source>The suffix &quot;%1&quot; %2; it must be a plain part of a file name.</source>
        <translation>Das Suffix „%1“ %2; es muss ein einfacher Bestandteil eines Dateinamens sein.</translation>
    </message>
    <message>
        <source>Another image of this batch has the same output name %1; saved as %2</source>
        <translation>Ein anderes Bild dieses Durchlaufs hat denselben Ausgabenamen %1; gespeichert als %2</translation>
    </message>
    <message>
        <source>Not a regular file (a FIFO or a device), not cleaned</source>
        <translation>Keine normale Datei (eine FIFO oder ein Gerät), nicht bereinigt</translation>
    </message>
    <message>
        <source>The link leads to a file of another user, which is not replaced; not cleaned</source>
        <translation>Die Verknüpfung führt zu einer Datei eines anderen Benutzers, die nicht ersetzt wird; nicht bereinigt</translation>
    </message>
</context>
<context>
    <name>CleaningRun</name>
    <message>
        <source>(version unknown)</source>
        <translation>(Version unbekannt)</translation>
    </message>
    <message>
        <source>%1 image processed</source>
        <translation>%1 Bild verarbeitet</translation>
    </message>
    <message>
        <source>%1 images processed</source>
        <translation>%1 Bilder verarbeitet</translation>
    </message>
    <message>
        <source> (%1 KB saved)</source>
        <translation> (%1 KB eingespart)</translation>
    </message>
    <message>
        <source>
in %1 seconds (%2 sec avg)</source>
        <translation>
in %1 Sekunden (%2 s im Schnitt)</translation>
    </message>
    <message>
        <source>
Cancelled.</source>
        <translation>
Abgebrochen.</translation>
    </message>
    <message>
        <source>
1 file could not be cleaned.</source>
        <translation>
1 Datei konnte nicht bereinigt werden.</translation>
    </message>
    <message>
        <source>
%1 files could not be cleaned.</source>
        <translation>
%1 Dateien konnten nicht bereinigt werden.</translation>
    </message>
    <message>
        <source>

Problems were reported. See log for details.</source>
        <translation>

Es wurden Probleme gemeldet. Einzelheiten finden Sie im Protokoll.</translation>
    </message>
    <message>
        <source>Internal program error!
</source>
        <translation>Interner Programmfehler!
</translation>
    </message>
    <message>
        <source>Pelaro found no private folder for its work files%1. Set TEMP to a folder you can write to.</source>
        <translation>Pelaro hat keinen privaten Ordner für seine Arbeitsdateien gefunden%1. Setzen Sie TEMP auf einen Ordner, in den Sie schreiben können.</translation>
    </message>
    <message>
        <source> (%1 is missing)</source>
        <translation> (%1 fehlt)</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Vorbereitung...</translation>
    </message>
    <message>
        <source>Listed more than once, cleaned once</source>
        <translation>Mehrfach aufgeführt, einmal bereinigt</translation>
    </message>
    <message>
        <source>Cleaning images...</source>
        <translation>Bilder werden bereinigt...</translation>
    </message>
    <message>
        <source>No safe place to write the cleaned copy</source>
        <translation>Kein sicherer Ort zum Schreiben der bereinigten Kopie</translation>
    </message>
    <message>
        <source>ExifTool could not be run: %1</source>
        <translation>ExifTool konnte nicht ausgeführt werden: %1</translation>
    </message>
    <message>
        <source>ExifTool made no progress on this file for too long and was stopped</source>
        <translation>ExifTool kam bei dieser Datei zu lange nicht voran und wurde angehalten</translation>
    </message>
    <message>
        <source>ExifTool ended abnormally while cleaning this file</source>
        <translation>ExifTool wurde beim Bereinigen dieser Datei unerwartet beendet</translation>
    </message>
    <message>
        <source>ExifTool could not clean this file (%1)</source>
        <translation>ExifTool konnte diese Datei nicht bereinigen (%1)</translation>
    </message>
    <message>
        <source>ExifTool could not be started (%1)</source>
        <translation>ExifTool konnte nicht gestartet werden (%1)</translation>
    </message>
    <message>
        <source>The command was refused (%1)</source>
        <translation>Der Befehl wurde abgelehnt (%1)</translation>
    </message>
    <message>
        <source>ExifTool wrote no cleaned copy</source>
        <translation>ExifTool hat keine bereinigte Kopie geschrieben</translation>
    </message>
    <message>
        <source>The cleaned copy could not be moved into place (%1)</source>
        <translation>Die bereinigte Kopie konnte nicht an ihren Zielort verschoben werden (%1)</translation>
    </message>
    <message>
        <source>Checking files...</source>
        <translation>Dateien werden geprüft...</translation>
    </message>
    <message>
        <source>Obfuscating file dates...</source>
        <translation>Dateidatum wird verschleiert...</translation>
    </message>
    <message>
        <source>The file date could not be set</source>
        <translation>Das Dateidatum konnte nicht gesetzt werden</translation>
    </message>
    <message>
        <source>Finished!</source>
        <translation>Fertig!</translation>
    </message>
    <message>
        <source>ExifTool %1 at %2 is too old to be run safely: versions before 12.24 run code hidden in crafted images, and versions before 12.38 run commands hidden in file names. Install ExifTool 12.38 or newer (on Debian and Ubuntu: apt-get install libimage-exiftool-perl; elsewhere from exiftool.org) or put a newer exiftool beside Pelaro (tools/get-exiftool.sh in Pelaro&apos;s sources fetches a current one).</source>
        <translation>ExifTool %1 unter %2 ist zu alt, um sicher ausgeführt zu werden: Versionen vor 12.24 führen Code aus, der in präparierten Bildern versteckt ist, und Versionen vor 12.38 führen Befehle aus, die in Dateinamen versteckt sind. Installieren Sie ExifTool 12.38 oder neuer (unter Debian und Ubuntu: apt-get install libimage-exiftool-perl; anderswo von exiftool.org) oder legen Sie ein neueres exiftool neben Pelaro (tools/get-exiftool.sh in den Quellen von Pelaro holt ein aktuelles).</translation>
    </message>
    <message>
        <source>Pelaro cannot use a private folder for its work files: %1. Set TEMP to a folder of your own.</source>
        <translation>Pelaro kann keinen privaten Ordner für seine Arbeitsdateien verwenden: %1. Setzen Sie TEMP auf einen eigenen Ordner.</translation>
    </message>
    <message>
        <source>the output folder cannot be written to (%1)</source>
        <translation>in den Ausgabeordner kann nicht geschrieben werden (%1)</translation>
    </message>
    <message>
        <source>The original was replaced by something else during the run</source>
        <translation>Das Original wurde während des Laufs durch etwas anderes ersetzt</translation>
    </message>
    <message>
        <source>The cleaned copy could not be given the original&apos;s permissions (%1)</source>
        <translation>Die bereinigte Kopie konnte nicht die Berechtigungen des Originals erhalten (%1)</translation>
    </message>
    <message>
        <source>This output file exists already. Do you want to overwrite it?</source>
        <translation>Diese Ausgabedatei existiert bereits. Möchten Sie sie überschreiben?</translation>
    </message>
    <message>
        <source>%1 output files exist already. Do you want to overwrite them?</source>
        <translation>%1 Ausgabedateien existieren bereits. Möchten Sie sie überschreiben?</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>No keeps them: their images are not cleaned and stay in the list.</source>
        <translation>„Nein“ behält sie: Die zugehörigen Bilder werden nicht bereinigt und bleiben in der Liste.</translation>
    </message>
    <message>
        <source>cleaned, holds data that could not be removed</source>
        <translation>bereinigt, enthält Daten, die nicht entfernt werden konnten</translation>
    </message>
    <message>
        <source>failed, not cleaned</source>
        <translation>fehlgeschlagen, nicht bereinigt</translation>
    </message>
    <message>
        <source>skipped, not cleaned</source>
        <translation>übersprungen, nicht bereinigt</translation>
    </message>
    <message>
        <source>not cleaned, the run was cancelled</source>
        <translation>nicht bereinigt, der Vorgang wurde abgebrochen</translation>
    </message>
    <message>
        <source>existing output kept, not cleaned</source>
        <translation>vorhandene Ausgabe behalten, nicht bereinigt</translation>
    </message>
    <message>
        <source>cleaned, not checked</source>
        <translation>bereinigt, nicht geprüft</translation>
    </message>
    <message>
        <source>cleaned, keeps data you chose to keep</source>
        <translation>bereinigt, behält Daten, die Sie behalten wollten</translation>
    </message>
    <message>
        <source>cleaned, nothing identifying left</source>
        <translation>bereinigt, nichts Identifizierendes übrig</translation>
    </message>
    <message>
        <source>listed twice, cleaned once</source>
        <translation>doppelt aufgeführt, einmal bereinigt</translation>
    </message>
    <message>
        <source>1 file was not cleaned: its existing output was kept.</source>
        <translation>1 Datei wurde nicht bereinigt: ihre vorhandene Ausgabe wurde behalten.</translation>
    </message>
    <message>
        <source>%1 files were not cleaned: their existing outputs were kept.</source>
        <translation>%1 Dateien wurden nicht bereinigt: ihre vorhandenen Ausgaben wurden behalten.</translation>
    </message>
    <message>
        <source>1 file was not cleaned and is still in the list.</source>
        <translation>1 Datei wurde nicht bereinigt und steht weiter in der Liste.</translation>
    </message>
    <message>
        <source>%1 files were not cleaned and are still in the list.</source>
        <translation>%1 Dateien wurden nicht bereinigt und stehen weiter in der Liste.</translation>
    </message>
    <message>
        <source>Stopping the check...</source>
        <translation>Prüfung wird beendet...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Wird abgebrochen...</translation>
    </message>
    <message>
        <source>Checking the files cleaned before the cancel...</source>
        <translation>Die vor dem Abbruch bereinigten Dateien werden geprüft...</translation>
    </message>
    <message>
        <source>Counting tags...</source>
        <translation>Tags werden gezählt...</translation>
    </message>
    <message>
        <source>The file changed while it was being cleaned</source>
        <translation>Die Datei hat sich geändert, während sie bereinigt wurde</translation>
    </message>
    <message>
        <source>The private folder the cleaned copy was written into was replaced during the run (%1); the copy was not used</source>
        <translation>Der private Ordner, in den die bereinigte Kopie geschrieben wurde, wurde während des Laufs ersetzt (%1); die Kopie wurde nicht verwendet</translation>
    </message>
    <message>
        <source>The file could not be read safely in a folder other users may change (%1)</source>
        <translation>Die Datei konnte in einem Ordner, den andere Benutzer ändern können, nicht sicher gelesen werden (%1)</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>ExifTool %1 at %2 is too old to be run safely: versions before 12.24 run code hidden in crafted images, and versions before 12.38 run commands hidden in file names. Put ExifTool 12.38 or newer (the Windows executable from exiftool.org, with its exiftool_files folder) beside Pelaro in its place.</source>
        <translation>ExifTool %1 unter %2 ist zu alt, um sicher ausgeführt zu werden: Versionen vor 12.24 führen Code aus, der in präparierten Bildern versteckt ist, und Versionen vor 12.38 führen Befehle aus, die in Dateinamen versteckt sind. Legen Sie an seine Stelle ExifTool 12.38 oder neuer (das Windows-Programm von exiftool.org, mit seinem Ordner exiftool_files) neben Pelaro.</translation>
    </message>
    <message>
        <source>Side files...</source>
        <translation>Begleitdateien...</translation>
    </message>
    <message>
        <source>The side file could not be cleaned: %1</source>
        <translation>Die Begleitdatei konnte nicht bereinigt werden: %1</translation>
    </message>
</context>
<context>
    <name>ConsoleRunner</name>
    <message>
        <source>ExifTool was not found. Pelaro looked for %1 in its own folder (%2) and on the PATH. Install it (on Debian and Ubuntu: apt-get install libimage-exiftool-perl) or put %1 beside Pelaro.</source>
        <translation>ExifTool wurde nicht gefunden. Pelaro hat %1 in seinem eigenen Ordner (%2) und im PATH gesucht. Installieren Sie es (unter Debian und Ubuntu: apt-get install libimage-exiftool-perl) oder legen Sie %1 neben Pelaro.</translation>
    </message>
    <message>
        <source>ExifTool was not found. Pelaro looked for %1 in its own folder (%2) and on the PATH. Put %1 (the Windows executable from exiftool.org, with its exiftool_files folder) beside Pelaro.</source>
        <translation>ExifTool wurde nicht gefunden. Pelaro hat %1 in seinem eigenen Ordner (%2) und im PATH gesucht. Legen Sie %1 (das Windows-Programm von exiftool.org, mit seinem Ordner exiftool_files) neben Pelaro.</translation>
    </message>
</context>
<context>
    <name>ErrorInfo</name>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Index außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Interner Fehler</translation>
    </message>
</context>
<context>
    <name>ExecutePage</name>
    <message>
        <source>Processing images, please wait...</source>
        <translation>Bilder werden verarbeitet, bitte warten...</translation>
    </message>
    <message>
        <source>%1 of 1 file</source>
        <translation>%1 von 1 Datei</translation>
    </message>
    <message>
        <source>%1 of %2 files</source>
        <translation>%1 von %2 Dateien</translation>
    </message>
    <message>
        <source>A few seconds left</source>
        <translation>Noch wenige Sekunden</translation>
    </message>
    <message>
        <source>About %1 left</source>
        <translation>Noch etwa %1</translation>
    </message>
</context>
<context>
    <name>ExifToolCommand</name>
    <message>
        <source>Not sent to ExifTool: argument %1 holds a line break.</source>
        <translation>Nicht an ExifTool gesendet: Argument %1 enthält einen Zeilenumbruch.</translation>
    </message>
    <message>
        <source>Not sent to ExifTool: argument %1 (%2) would change how the commands are separated.</source>
        <translation>Nicht an ExifTool gesendet: Argument %1 (%2) würde ändern, wie die Befehle voneinander getrennt werden.</translation>
    </message>
</context>
<context>
    <name>ExifToolErrors</name>
    <message>
        <source>a temporary file of an earlier, interrupted run is in the way</source>
        <translation>eine temporäre Datei eines früheren, abgebrochenen Durchlaufs steht im Weg</translation>
    </message>
    <message>
        <source>a file of the output&apos;s name is in the way</source>
        <translation>eine Datei mit dem Namen der Ausgabedatei steht im Weg</translation>
    </message>
    <message>
        <source>the cleaned copy could not be written (is the disk full?)</source>
        <translation>die bereinigte Kopie konnte nicht geschrieben werden (ist der Datenträger voll?)</translation>
    </message>
    <message>
        <source>the output folder cannot be written to</source>
        <translation>in den Ausgabeordner kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the cleaned copy could not replace the original</source>
        <translation>die bereinigte Kopie konnte das Original nicht ersetzen</translation>
    </message>
    <message>
        <source>the file could not be opened (was it moved or deleted?)</source>
        <translation>die Datei konnte nicht geöffnet werden (wurde sie verschoben oder gelöscht?)</translation>
    </message>
    <message>
        <source>ExifTool cannot write this kind of file</source>
        <translation>ExifTool kann diese Art von Datei nicht schreiben</translation>
    </message>
    <message>
        <source>the file is damaged or is not an image ExifTool can read</source>
        <translation>die Datei ist beschädigt oder kein Bild, das ExifTool lesen kann</translation>
    </message>
    <message>
        <source>%1 (ExifTool: %2)</source>
        <translation>%1 (ExifTool: %2)</translation>
    </message>
    <message>
        <source>ExifTool reported an error</source>
        <translation>ExifTool hat einen Fehler gemeldet</translation>
    </message>
    <message>
        <source>ExifTool reported: %1</source>
        <translation>Meldung von ExifTool: %1</translation>
    </message>
    <message>
        <source>the file is in use by another program, which lets no other program read it</source>
        <translation>die Datei wird von einem anderen Programm verwendet, das keinem anderen Programm das Lesen erlaubt</translation>
    </message>
</context>
<context>
    <name>ExifToolPool</name>
    <message>
        <source>Cancelled before it was handed to ExifTool.</source>
        <translation>Abgebrochen, bevor der Befehl an ExifTool übergeben wurde.</translation>
    </message>
</context>
<context>
    <name>ExifToolProcess</name>
    <message>
        <source> while working on %1 (file %2 of %3)</source>
        <translation> bei der Bearbeitung von %1 (Datei %2 von %3)</translation>
    </message>
    <message>
        <source>Could not start ExifTool (%1): %2</source>
        <translation>ExifTool (%1) konnte nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>ExifTool (%1) ended with exit code %2 before the command was done%3.</source>
        <translation>ExifTool (%1) wurde%3 mit Exitcode %2 beendet, bevor der Befehl abgeschlossen war.</translation>
    </message>
    <message>
        <source>ExifTool (%1) ended abnormally%2: %3</source>
        <translation>ExifTool (%1) wurde%2 unerwartet beendet: %3</translation>
    </message>
    <message>
        <source>ExifTool (%1) made no progress for %2 s%3 and was stopped.</source>
        <translation>ExifTool (%1) kam%3 %2 s lang nicht voran und wurde angehalten.</translation>
    </message>
    <message>
        <source>ExifTool (%1) was stopped before the command was done%2, because it was shut down.</source>
        <translation>ExifTool (%1) wurde%2 angehalten, bevor der Befehl abgeschlossen war, weil es heruntergefahren wurde.</translation>
    </message>
</context>
<context>
    <name>FileAdding</name>
    <message>
        <source>Supported image types (%1);;All files (*.*)</source>
        <translation>Unterstützte Bildtypen (%1);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Select A Directory</source>
        <translation>Ordner auswählen</translation>
    </message>
</context>
<context>
    <name>FileOps</name>
    <message>
        <source>Windows error %1</source>
        <translation>Windows-Fehler %1</translation>
    </message>
    <message>
        <source>the copy is incomplete</source>
        <translation>die Kopie ist unvollständig</translation>
    </message>
    <message>
        <source>no folder given</source>
        <translation>kein Ordner angegeben</translation>
    </message>
    <message>
        <source>cannot create %1</source>
        <translation>%1 kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>%1 kann nicht erstellt werden: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is not a folder (it may be a link somebody planted)</source>
        <translation>%1 ist kein Ordner (möglicherweise ein Link, den jemand dort untergeschoben hat)</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>cannot close %1 to other users: %2</source>
        <translation>%1 kann nicht für andere Benutzer gesperrt werden: %2</translation>
    </message>
    <message>
        <source>cannot set the permissions</source>
        <translation>die Berechtigungen können nicht gesetzt werden</translation>
    </message>
    <message>
        <source>it is no regular file (it may be a link put there)</source>
        <translation>es ist keine normale Datei (es kann eine dort abgelegte Verknüpfung sein)</translation>
    </message>
    <message>
        <source>the file changed while it was read</source>
        <translation>die Datei hat sich beim Lesen geändert</translation>
    </message>
</context>
<context>
    <name>FilesPage</name>
    <message>
        <source>Add &amp;Images</source>
        <translation>Bilder &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Add from &amp;Folder</source>
        <translation>&amp;Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Doubleclick an image to view metadata</source>
        <translation>Doppelklick auf ein Bild zeigt die Metadaten</translation>
    </message>
    <message>
        <source>0 images</source>
        <translation>0 Bilder</translation>
    </message>
    <message>
        <source>%1 images</source>
        <translation>%1 Bilder</translation>
    </message>
    <message>
        <source>Error adding file...</source>
        <translation>Fehler beim Hinzufügen der Datei...</translation>
    </message>
    <message>
        <source>Error adding files: Error%1 (%2)</source>
        <translation>Fehler beim Hinzufügen der Dateien: Fehler%1 (%2)</translation>
    </message>
    <message>
        <source>Select a folder with images to add:</source>
        <translation>Wählen Sie einen Ordner mit Bildern zum Hinzufügen aus:</translation>
    </message>
    <message>
        <source>Adding files...</source>
        <translation>Dateien werden hinzugefügt...</translation>
    </message>
    <message>
        <source>%1 image</source>
        <translation>%1 Bild</translation>
    </message>
    <message>
        <source>1 tag</source>
        <translation>1 Tag</translation>
    </message>
    <message>
        <source>%1 tags</source>
        <translation>%1 Tags</translation>
    </message>
    <message>
        <source>not an image ExifTool can read</source>
        <translation>kein Bild, das ExifTool lesen kann</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>tag count, then the note on a dated name</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>the file name holds a date</source>
        <translation>der Dateiname enthält ein Datum</translation>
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
        <translation>Fertig!</translation>
    </message>
    <message>
        <source>Open log file...</source>
        <translation>Protokolldatei öffnen...</translation>
    </message>
    <message>
        <source>Show what is left...</source>
        <translation>Verbliebene Metadaten anzeigen...</translation>
    </message>
    <message>
        <source>Click here to open the destination folder...</source>
        <translation>Hier klicken, um den Zielordner zu öffnen...</translation>
    </message>
    <message>
        <source>The cleaned images are no longer listed: Back starts a new batch.</source>
        <translation>Die bereinigten Bilder stehen nicht mehr in der Liste: „Zurück“ beginnt eine neue Auswahl.</translation>
    </message>
    <message>
        <source>Back returns to the list, which holds the images still to clean.</source>
        <translation>„Zurück“ führt zur Liste mit den Bildern, die noch zu bereinigen sind.</translation>
    </message>
</context>
<context>
    <name>FirstActivation</name>
    <message>
        <source>Because of a bug in Windows 7, your system is using a font set that is too large for your current DPI settings. This may cause Pelaro (and other applications) to look distorted. Although only a visual problem, I recommend you to fix this problem, and will now open a page with help!</source>
        <translation>Aufgrund eines Fehlers in Windows 7 verwendet Ihr System einen Schriftsatz, der für Ihre aktuellen DPI-Einstellungen zu groß ist. Dadurch können Pelaro (und andere Anwendungen) verzerrt aussehen. Obwohl es sich nur um ein optisches Problem handelt, empfehle ich Ihnen, es zu beheben, und öffne jetzt eine Seite mit Hilfe!</translation>
    </message>
    <message>
        <source>Important Information</source>
        <translation>Wichtiger Hinweis</translation>
    </message>
    <message>
        <source>Adding files...</source>
        <translation>Dateien werden hinzugefügt...</translation>
    </message>
    <message>
        <source>No files to process...</source>
        <translation>Keine Dateien zu verarbeiten...</translation>
    </message>
    <message>
        <source>No files to process in %1</source>
        <translation>In %1 gibt es keine Dateien zu verarbeiten</translation>
    </message>
    <message>
        <source>The stored options do not allow a run: %1</source>
        <translation>Die gespeicherten Optionen erlauben keinen Durchlauf: %1</translation>
    </message>
    <message>
        <source>The folder to clean does not exist: %1</source>
        <translation>Der zu bereinigende Ordner existiert nicht: %1</translation>
    </message>
    <message>
        <source>Pelaro cannot find these files or folders:

%1</source>
        <translation>Pelaro findet diese Dateien oder Ordner nicht:

%1</translation>
    </message>
    <message>
        <source>Interrupted before anything was cleaned.</source>
        <translation>Unterbrochen, bevor etwas bereinigt wurde.</translation>
    </message>
</context>
<context>
    <name>HeldFolder</name>
    <message>
        <source>not a folder</source>
        <translation>kein Ordner</translation>
    </message>
    <message>
        <source>the folder belongs to another user, who could replace what Pelaro makes in it; choose a folder of your own</source>
        <translation>der Ordner gehört einem anderen Benutzer, der ersetzen könnte, was Pelaro darin anlegt; wählen Sie einen eigenen Ordner</translation>
    </message>
    <message>
        <source>other users may rename what is in the folder (it is writable by others and not sticky); choose a folder of your own</source>
        <translation>andere Benutzer können umbenennen, was im Ordner liegt (er ist für andere beschreibbar und nicht „sticky“); wählen Sie einen eigenen Ordner</translation>
    </message>
    <message>
        <source>the folder made was replaced at once</source>
        <translation>der angelegte Ordner wurde sofort ersetzt</translation>
    </message>
    <message>
        <source>it is no longer the folder Pelaro made</source>
        <translation>es ist nicht mehr der Ordner, den Pelaro angelegt hat</translation>
    </message>
    <message>
        <source>it was replaced by a link or a file</source>
        <translation>er wurde durch eine Verknüpfung oder eine Datei ersetzt</translation>
    </message>
    <message>
        <source>it was replaced by another folder</source>
        <translation>er wurde durch einen anderen Ordner ersetzt</translation>
    </message>
    <message>
        <source>its owner or access was changed</source>
        <translation>sein Besitzer oder seine Zugriffsrechte wurden geändert</translation>
    </message>
</context>
<context>
    <name>ImageFiles</name>
    <message>
        <source>1 file left out that is a cleaned copy of another image there</source>
        <translation>1 Datei ausgelassen, die eine bereinigte Kopie eines anderen Bildes dort ist</translation>
    </message>
    <message>
        <source>%1 files left out that are cleaned copies of other images there</source>
        <translation>%1 Dateien ausgelassen, die bereinigte Kopien anderer Bilder dort sind</translation>
    </message>
    <message>
        <source>1 link left out, as a link in a folder may lead anywhere</source>
        <translation>1 Verknüpfung ausgelassen, da eine Verknüpfung in einem Ordner überallhin führen kann</translation>
    </message>
    <message>
        <source>%1 links left out, as a link in a folder may lead anywhere</source>
        <translation>%1 Verknüpfungen ausgelassen, da eine Verknüpfung in einem Ordner überallhin führen kann</translation>
    </message>
</context>
<context>
    <name>InputPins</name>
    <message>
        <source>there is no private work folder</source>
        <translation>es gibt keinen privaten Arbeitsordner</translation>
    </message>
</context>
<context>
    <name>MetadataPage</name>
    <message>
        <source>&amp;All supported</source>
        <translation>Alle &amp;unterstützten</translation>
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
        <translation>Exif-&amp;Vorschau</translation>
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
        <translation>ICC-&amp;Profil</translation>
    </message>
    <message>
        <source>P&amp;S Tag &amp;&amp; Thumb</source>
        <translation>PS-&amp;Tag &amp;&amp; Vorschau</translation>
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
        <translation>Alle a&amp;nderen</translation>
    </message>
    <message>
        <source>Disclaimer: This program can not guarantee full support for all above tags in image formats other than JPEG. RAW images are especially complicated. You should check the produced images to make sure that undesired metadata has been removed. See the manual for more information.</source>
        <translation>Hinweis: Dieses Programm kann nicht garantieren, dass alle oben genannten Tags in anderen Bildformaten als JPEG vollständig unterstützt werden. RAW-Bilder sind besonders kompliziert. Prüfen Sie die erzeugten Bilder, um sicherzustellen, dass unerwünschte Metadaten entfernt wurden. Weitere Informationen finden Sie im Handbuch.</translation>
    </message>
    <message>
        <source>Metadata to remove:</source>
        <translation>Zu entfernende Metadaten:</translation>
    </message>
    <message>
        <source>Tiff IFD&amp;0</source>
        <translation>Tiff IFD&amp;0</translation>
    </message>
    <message>
        <source>Choose at least one kind of metadata to remove.</source>
        <translation>Wählen Sie mindestens eine Art von Metadaten zum Entfernen aus.</translation>
    </message>
</context>
<context>
    <name>MetadataViewer</name>
    <message>
        <source>There was an error reading the file...

%1</source>
        <translation>Beim Lesen der Datei ist ein Fehler aufgetreten...

%1</translation>
    </message>
    <message>
        <source>There was an error reading the file...

%1: %2</source>
        <translation>Beim Lesen der Datei ist ein Fehler aufgetreten...

%1: %2</translation>
    </message>
    <message>
        <source>Changed since this run cleaned it: what follows is not the file the run wrote.</source>
        <translation>Geändert, seit dieser Durchlauf sie bereinigt hat: Was folgt, ist nicht die Datei, die der Durchlauf geschrieben hat.</translation>
    </message>
</context>
<context>
    <name>OutputPage</name>
    <message>
        <source>&amp;Overwrite original</source>
        <translation>&amp;Original überschreiben</translation>
    </message>
    <message>
        <source>Save cleaned images in this fol&amp;der:</source>
        <translation>Bereinigte Bilder in &amp;diesem Ordner speichern:</translation>
    </message>
    <message>
        <source>Add &amp;prefix:</source>
        <translation>&amp;Präfix hinzufügen:</translation>
    </message>
    <message>
        <source>Add s&amp;uffix:</source>
        <translation>S&amp;uffix hinzufügen:</translation>
    </message>
    <message>
        <source>C&amp;reate Folder</source>
        <translation>Ordner &amp;erstellen</translation>
    </message>
    <message>
        <source>Output Mode:</source>
        <translation>Ausgabemodus:</translation>
    </message>
    <message>
        <source>Select output folder:</source>
        <translation>Ausgabeordner auswählen:</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Der Ordner %1 konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Der Ordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>The prefix %1; it must be a plain part of a file name.</source>
        <translation>Das Präfix %1; es muss ein einfacher Bestandteil eines Dateinamens sein.</translation>
    </message>
    <message>
        <source>The suffix %1; it must be a plain part of a file name.</source>
        <translation>Das Suffix %1; es muss ein einfacher Bestandteil eines Dateinamens sein.</translation>
    </message>
    <message>
        <source>Keep the original names</source>
        <translation>Originalnamen behalten</translation>
    </message>
    <message>
        <source>Numbered: photo-0001, photo-0002 ...</source>
        <translation>Nummeriert: photo-0001, photo-0002 …</translation>
    </message>
    <message>
        <source>Random names</source>
        <translation>Zufällige Namen</translation>
    </message>
    <message>
        <source>Output na&amp;mes:</source>
        <translation>Datei&amp;namen:</translation>
    </message>
    <message>
        <source>Only cleaned copies get new names: the originals keep theirs.</source>
        <translation>Nur bereinigte Kopien erhalten neue Namen: Die Originale behalten ihre.</translation>
    </message>
    <message>
        <source>Keep them as they are</source>
        <translation>Unverändert lassen</translation>
    </message>
    <message>
        <source>Clean them too</source>
        <translation>Ebenfalls bereinigen</translation>
    </message>
    <message>
        <source>Leave them out</source>
        <translation>Weglassen</translation>
    </message>
    <message>
        <source>Files beside a photo with its name (.xmp, .aae, .thm, .srt, .c2pa) carry its data too.</source>
        <translation>Dateien neben einem Foto mit seinem Namen (.xmp, .aae, .thm, .srt, .c2pa) tragen ebenfalls seine Daten.</translation>
    </message>
    <message>
        <source>Side &amp;files:</source>
        <translation>Be&amp;gleitdateien:</translation>
    </message>
</context>
<context>
    <name>ProblemFiles</name>
    <message>
        <source>the folder %1 does not exist and cannot be created</source>
        <translation>der Ordner %1 existiert nicht und kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>%1 is taken in %2</source>
        <translation>%1 ist in %2 bereits vergeben</translation>
    </message>
    <message>
        <source>The failed file could not be moved away (%1)</source>
        <translation>Die fehlgeschlagene Datei konnte nicht verschoben werden (%1)</translation>
    </message>
    <message>
        <source>1 problem file was moved to recycle bin.</source>
        <translation>1 Problemdatei wurde in den Papierkorb verschoben.</translation>
    </message>
    <message>
        <source>%1 problem files were moved to recycle bin.</source>
        <translation>%1 Problemdateien wurden in den Papierkorb verschoben.</translation>
    </message>
    <message>
        <source>1 problem file was moved to the trash.</source>
        <translation>1 Problemdatei wurde in den Papierkorb verschoben.</translation>
    </message>
    <message>
        <source>%1 problem files were moved to the trash.</source>
        <translation>%1 Problemdateien wurden in den Papierkorb verschoben.</translation>
    </message>
    <message>
        <source>1 problem file was moved to the folder %1.</source>
        <translation>1 Problemdatei wurde in den Ordner %1 verschoben.</translation>
    </message>
    <message>
        <source>%1 problem files were moved to the folder %2.</source>
        <translation>%1 Problemdateien wurden in den Ordner %2 verschoben.</translation>
    </message>
</context>
<context>
    <name>ProblemReport</name>
    <message>
        <source>Files that could not be cleaned:</source>
        <translation>Dateien, die nicht bereinigt werden konnten:</translation>
    </message>
    <message>
        <source>Files that were left out:</source>
        <translation>Ausgelassene Dateien:</translation>
    </message>
    <message>
        <source>The log of the run:
</source>
        <translation>Das Protokoll des Durchlaufs:
</translation>
    </message>
    <message>
        <source>(There is no log: the last run reported no problems.)
</source>
        <translation>(Es gibt kein Protokoll: Der letzte Durchlauf hat keine Probleme gemeldet.)
</translation>
    </message>
</context>
<context>
    <name>RawFiles</name>
    <message>
        <source>1 file is a camera RAW file</source>
        <translation>1 Datei ist eine RAW-Datei einer Kamera</translation>
    </message>
    <message>
        <source>%1 files are camera RAW files</source>
        <translation>%1 Dateien sind RAW-Dateien einer Kamera</translation>
    </message>
    <message>
        <source>: removing all metadata or Exif (with the maker notes) can leave RAW files other than DNG unreadable by raw converters, as ExifTool&apos;s documentation warns. Clean copies and keep the originals.</source>
        <translation>: Werden alle Metadaten oder Exif (mit den Herstellerdaten) entfernt, können RAW-Programme andere RAW-Dateien als DNG danach womöglich nicht mehr lesen, wie die Dokumentation von ExifTool warnt. Bereinigen Sie Kopien und behalten Sie die Originale.</translation>
    </message>
</context>
<context>
    <name>ReadyPage</name>
    <message>
        <source>Ready to start</source>
        <translation>Bereit zum Start</translation>
    </message>
    <message>
        <source>The program has now collected enough information to begin processing the images.</source>
        <translation>Das Programm hat nun genügend Informationen gesammelt, um mit der Verarbeitung der Bilder zu beginnen.</translation>
    </message>
    <message>
        <source>Press &apos;start&apos; to begin!</source>
        <translation>Klicken Sie auf „Starten“, um zu beginnen!</translation>
    </message>
    <message>
        <source>Skip this &amp;page in the future.</source>
        <translation>Diese Seite &amp;künftig überspringen.</translation>
    </message>
</context>
<context>
    <name>ReadySummary</name>
    <message>
        <source>all metadata ExifTool supports</source>
        <translation>alle Metadaten, die ExifTool unterstützt</translation>
    </message>
    <message>
        <source>Exif</source>
        <translation>Exif</translation>
    </message>
    <message>
        <source>PS Tag &amp; Thumb</source>
        <translation>PS-Tag &amp; Vorschau</translation>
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
        <translation>Alle anderen</translation>
    </message>
    <message>
        <source>Exif Thumb</source>
        <translation>Exif-Vorschau</translation>
    </message>
    <message>
        <source>XMP</source>
        <translation>XMP</translation>
    </message>
    <message>
        <source>ICC Profile</source>
        <translation>ICC-Profil</translation>
    </message>
    <message>
        <source>1 image will be cleaned.</source>
        <translation>1 Bild wird bereinigt.</translation>
    </message>
    <message>
        <source>%1 images will be cleaned.</source>
        <translation>%1 Bilder werden bereinigt.</translation>
    </message>
    <message>
        <source>The originals will be replaced by their cleaned versions; the metadata removed from them cannot be brought back.</source>
        <translation>Die Originale werden durch ihre bereinigten Fassungen ersetzt; die daraus entfernten Metadaten lassen sich nicht wiederherstellen.</translation>
    </message>
    <message>
        <source>The cleaned copies go to the folder %1; the originals stay as they are.</source>
        <translation>Die bereinigten Kopien werden im Ordner %1 gespeichert; die Originale bleiben unverändert.</translation>
    </message>
    <message>
        <source>The cleaned copies are saved beside the originals with the prefix &quot;%1&quot;; the originals stay as they are.</source>
        <translation>Die bereinigten Kopien werden mit dem Präfix „%1“ neben den Originalen gespeichert; die Originale bleiben unverändert.</translation>
    </message>
    <message>
        <source>The cleaned copies are saved beside the originals with the suffix &quot;%1&quot;; the originals stay as they are.</source>
        <translation>Die bereinigten Kopien werden mit dem Suffix „%1“ neben den Originalen gespeichert; die Originale bleiben unverändert.</translation>
    </message>
    <message>
        <source>The cleaned files get the file date you set.</source>
        <translation>Die bereinigten Dateien erhalten das von Ihnen festgelegte Dateidatum.</translation>
    </message>
    <message>
        <source>The cleaned files get random file dates.</source>
        <translation>Die bereinigten Dateien erhalten ein zufälliges Dateidatum.</translation>
    </message>
    <message>
        <source>Originals that cannot be cleaned are moved to the recycle bin.</source>
        <translation>Originale, die nicht bereinigt werden können, werden in den Papierkorb verschoben.</translation>
    </message>
    <message>
        <source>Originals that cannot be cleaned are moved to %1.</source>
        <translation>Originale, die nicht bereinigt werden können, werden nach %1 verschoben.</translation>
    </message>
    <message>
        <source>Tiff IFD0</source>
        <translation>Tiff IFD0</translation>
    </message>
    <message>
        <source>Originals that cannot be cleaned are moved to the trash.</source>
        <translation>Originale, die nicht bereinigt werden können, werden in den Papierkorb verschoben.</translation>
    </message>
    <message>
        <source>To be removed: %1.</source>
        <translation>Zu entfernen: %1.</translation>
    </message>
    <message>
        <source>The cleaned files get the file date %1.</source>
        <translation>Die bereinigten Dateien erhalten das Dateidatum %1.</translation>
    </message>
    <message>
        <source>The copies are numbered in the order of the list: photo-0001, photo-0002 ...</source>
        <translation>Die Kopien werden in der Reihenfolge der Liste nummeriert: photo-0001, photo-0002 …</translation>
    </message>
    <message>
        <source>Each copy gets a random name.</source>
        <translation>Jede Kopie erhält einen zufälligen Namen.</translation>
    </message>
    <message>
        <source>The images&apos; XMP, THM and SRT side files are cleaned with them; AAE and C2PA are not rewritten.</source>
        <translation>Die XMP-, THM- und SRT-Begleitdateien der Bilder werden mit ihnen bereinigt; AAE und C2PA werden nicht umgeschrieben.</translation>
    </message>
    <message>
        <source>No side file is written beside the copies.</source>
        <translation>Neben die Kopien wird keine Begleitdatei geschrieben.</translation>
    </message>
</context>
<context>
    <name>ResetDate</name>
    <message>
        <source>The date and time the cleaned files get (1980 to 2100):</source>
        <translation>Datum und Uhrzeit, die die bereinigten Dateien erhalten (1980 bis 2100):</translation>
    </message>
    <message>
        <source>Set Date and Time</source>
        <translation>Datum und Uhrzeit festlegen</translation>
    </message>
</context>
<context>
    <name>ResultList</name>
    <message>
        <source>This run: %1</source>
        <translation>Dieser Durchlauf: %1</translation>
    </message>
    <message>
        <source>The check found nothing identifying.</source>
        <translation>Die Prüfung hat nichts Identifizierendes gefunden.</translation>
    </message>
    <message>
        <source>%1 → %2 tags</source>
        <translation>%1 → %2 Tags</translation>
    </message>
    <message>
        <source>tags before: %1</source>
        <translation>Tags vorher: %1</translation>
    </message>
    <message>
        <source>tags left: %1</source>
        <translation>verbliebene Tags: %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the settings in %1 cannot be written</source>
        <translation>die Einstellungen in %1 können nicht geschrieben werden</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 ist schreibgeschützt</translation>
    </message>
    <message>
        <source>no private folder could be made in the user&apos;s cache folder</source>
        <translation>im Cache-Ordner des Benutzers konnte kein privater Ordner angelegt werden</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine normale Datei</translation>
    </message>
    <message>
        <source>the settings store is not a regular file</source>
        <translation>der Einstellungsspeicher ist keine normale Datei</translation>
    </message>
    <message>
        <source>%1 is larger than %2 KB, far more than Pelaro&apos;s settings take; it was not read, and the default settings are used.</source>
        <translation>%1 ist größer als %2 KB, weit mehr, als die Einstellungen von Pelaro brauchen; die Datei wurde nicht gelesen, und die Standardeinstellungen werden verwendet.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 KB, far more than Pelaro&apos;s settings take; it is left as it is.</source>
        <translation>%1 ist größer als %2 KB, weit mehr, als die Einstellungen von Pelaro brauchen; die Datei bleibt, wie sie ist.</translation>
    </message>
</context>
<context>
    <name>StagingFolders</name>
    <message>
        <source>no private folder could be made</source>
        <translation>es konnte kein privater Ordner angelegt werden</translation>
    </message>
    <message>
        <source>%1 cannot be made: %2</source>
        <translation>%1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>the lock cannot be taken</source>
        <translation>die Sperre kann nicht gesetzt werden</translation>
    </message>
    <message>
        <source>the output folder was moved or replaced during the run</source>
        <translation>der Ausgabeordner wurde während des Laufs verschoben oder ersetzt</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>der Ordner ist schreibgeschützt</translation>
    </message>
</context>
<context>
    <name>TextViewer</name>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The text could not be saved to %1: %2</source>
        <translation>Der Text konnte nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>no match</source>
        <translation>kein Treffer</translation>
    </message>
    <message>
        <source>(binary data, %1 bytes)</source>
        <translation>(Binärdaten, %1 Bytes)</translation>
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
        <translation>Exif ist das Standard-Metadatenformat, mit dem Digitalkameras Informationen über das Bild, den Aufnahmeort, die Kameraeinstellungen usw. speichern. Es findet sich in Bildern der Formate JPG, TIFF, PNG, MIFF und HDP sowie in vielen TIFF-basierten RAW-Bildern.</translation>
    </message>
    <message>
        <source>Exif GPS</source>
        <translation>Exif-GPS</translation>
    </message>
    <message>
        <source>GeoLocation data is used to store information about the location where the photo was taken. The GPS tags are part of the EXIF standard, and are stored in a separate section within the EXIF information.</source>
        <translation>Geodaten (GeoLocation) speichern Informationen über den Ort, an dem das Foto aufgenommen wurde. Die GPS-Tags sind Teil des EXIF-Standards und werden in einem eigenen Abschnitt innerhalb der EXIF-Informationen gespeichert.</translation>
    </message>
    <message>
        <source>Exif thumbnail image</source>
        <translation>Exif-Vorschaubild</translation>
    </message>
    <message>
        <source>A thumbnail is a small representation of the image that can be used to quickly display a preview of the image.</source>
        <translation>Ein Vorschaubild ist eine verkleinerte Darstellung des Bildes, mit der sich schnell eine Vorschau des Bildes anzeigen lässt.</translation>
    </message>
    <message>
        <source>ICC Color Profile</source>
        <translation>ICC-Farbprofil</translation>
    </message>
    <message>
        <source>ICC profile information is used in many different file types including JPEG, TIFF, PDF, Photoshop, PNG, MIFF, PICT and some RAW formats. Removing this tag may change the color appearance of the image.</source>
        <translation>ICC-Profilinformationen werden in vielen verschiedenen Dateitypen verwendet, darunter JPEG, TIFF, PDF, Photoshop, PNG, MIFF, PICT und einige RAW-Formate. Das Entfernen dieses Tags kann die Farbwirkung des Bildes verändern.</translation>
    </message>
    <message>
        <source>XMP</source>
        <translation>XMP</translation>
    </message>
    <message>
        <source>XMP is a metadata format which is being pushed by Adobe. Information in this format can be embedded in many different image file types including JPG, JP2, TIFF, GIF, EPS, PDF, PSD, DNG, PNG, DJVU and MIFF, as well as videos and audio formats.</source>
        <translation>XMP ist ein Metadatenformat, das von Adobe vorangetrieben wird. Informationen in diesem Format können in viele verschiedene Bilddateitypen eingebettet werden, darunter JPG, JP2, TIFF, GIF, EPS, PDF, PSD, DNG, PNG, DJVU und MIFF, sowie in Video- und Audioformate.</translation>
    </message>
    <message>
        <source>IPTC</source>
        <translation>IPTC</translation>
    </message>
    <message>
        <source>This is an older meta information format that is slowly being phased out in favor of XMP. IPTC information may be embedded in JPG, TIFF, PNG, MIFF, PS, PDF, PSD and DNG images.</source>
        <translation>Dies ist ein älteres Metadatenformat, das nach und nach zugunsten von XMP abgelöst wird. IPTC-Informationen können in Bilder der Formate JPG, TIFF, PNG, MIFF, PS, PDF, PSD und DNG eingebettet sein.</translation>
    </message>
    <message>
        <source>All other supported</source>
        <translation>Alle anderen unterstützten</translation>
    </message>
    <message>
        <source>This includes the Jpeg Comment, AFCP, CanonVRD, FotoStation, PhotoMechanic, MIE, Ducky and MakerNotes.</source>
        <translation>Dazu gehören der Jpeg-Kommentar, AFCP, CanonVRD, FotoStation, PhotoMechanic, MIE, Ducky und MakerNotes.</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Präfix</translation>
    </message>
    <message>
        <source>The prefix text is added IN FRONT of the current filename, in order to create a new image file.</source>
        <translation>Der Präfix-Text wird VOR den aktuellen Dateinamen gesetzt, um eine neue Bilddatei zu erzeugen.</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Suffix</translation>
    </message>
    <message>
        <source>The suffix text is added AFTER of the current filename, in order to create a new image file.</source>
        <translation>Der Suffix-Text wird HINTER den aktuellen Dateinamen gesetzt, um eine neue Bilddatei zu erzeugen.</translation>
    </message>
    <message>
        <source>Photoshop Tag &amp; Thumbnail</source>
        <translation>Photoshop-Tag &amp; Vorschaubild</translation>
    </message>
    <message>
        <source>Photoshop tags are found in PSD files, as well as inside embedded Photoshop information in many other file types (JPEG, TIFF, PDF, PNG to name a few). Removing this tag will also remove the IPTC tag.</source>
        <translation>Photoshop-Tags finden sich in PSD-Dateien sowie in eingebetteten Photoshop-Informationen vieler anderer Dateitypen (z. B. JPEG, TIFF, PDF, PNG). Wenn Sie dieses Tag entfernen, wird auch das IPTC-Tag entfernt.</translation>
    </message>
    <message>
        <source>Remove all supported tags</source>
        <translation>Alle unterstützten Tags entfernen</translation>
    </message>
    <message>
        <source>Use this option to make sure that you remove as much metadata information as possible! There is one exception: The Adobe APP14 is not removed because doing so may change the image apperance.</source>
        <translation>Mit dieser Option entfernen Sie so viele Metadaten wie möglich! Es gibt eine Ausnahme: Adobe APP14 wird nicht entfernt, weil sich dadurch das Aussehen des Bildes verändern kann.</translation>
    </message>
    <message>
        <source>Obfuscate file dates</source>
        <translation>Dateidatum verschleiern</translation>
    </message>
    <message>
        <source>The date of the image file can potentially reveal information about when the image was taken and/or modified. This option will set the file&apos;s Created, Modified and Accessed dates to a new date (defaults: 1980-2010 for random dates and 1980-01-01 00:00:00 for the specific date). Please note that dates may change when the file is later altered, move, copied etc.</source>
        <translation>Das Datum der Bilddatei kann verraten, wann das Bild aufgenommen und/oder geändert wurde. Diese Option setzt das Erstellungs-, Änderungs- und Zugriffsdatum der Datei auf ein neues Datum (Standardwerte: 1980-2010 für ein zufälliges Datum und 1980-01-01 00:00:00 für ein festes Datum). Bitte beachten Sie, dass sich die Datumsangaben ändern können, wenn die Datei später bearbeitet, verschoben, kopiert usw. wird.</translation>
    </message>
    <message>
        <source>Move erroneous files</source>
        <translation>Fehlerhafte Dateien verschieben</translation>
    </message>
    <message>
        <source>If there was an error and the file could not be processed (as indicated by the logs), this allows you to move the original file to a folder or delete it. Note that if you choose to move the file to a folder, and another file with the same name already exists, the file will not be moved. Note: This does not apply to warnings, only errors. Files with warnings will still be processed, but may be visible in the logs.</source>
        <translation>Wenn ein Fehler aufgetreten ist und die Datei nicht verarbeitet werden konnte (wie in den Protokollen angegeben), können Sie die Originaldatei damit in einen Ordner verschieben oder löschen lassen. Beachten Sie: Wenn Sie die Datei in einen Ordner verschieben lassen und dort bereits eine Datei mit demselben Namen existiert, wird die Datei nicht verschoben. Hinweis: Dies gilt nicht für Warnungen, nur für Fehler. Dateien mit Warnungen werden trotzdem verarbeitet, können aber in den Protokollen erscheinen.</translation>
    </message>
    <message>
        <source>GeoTIFF</source>
        <translation>GeoTIFF</translation>
    </message>
    <message>
        <source>GeoLocation data is used to store information about the location where the photo was taken. GeoTIFF is used by TIFF files or image formats based on the TIFF file format.</source>
        <translation>Geodaten (GeoLocation) speichern Informationen über den Ort, an dem das Foto aufgenommen wurde. GeoTIFF wird von TIFF-Dateien oder von Bildformaten verwendet, die auf dem TIFF-Dateiformat basieren.</translation>
    </message>
    <message>
        <source>Adobe APP14</source>
        <translation>Adobe APP14</translation>
    </message>
    <message>
        <source>This tag is present in JPEG files and contains encoding information. If removed, the image apperance may be altered. Because of this it is not recommended to remove. It contains no personal information, but does indicate that an Adobe product has been used.</source>
        <translation>Dieses Tag kommt in JPEG-Dateien vor und enthält Kodierungsinformationen. Wenn es entfernt wird, kann sich das Aussehen des Bildes verändern. Deshalb wird nicht empfohlen, es zu entfernen. Es enthält keine persönlichen Informationen, zeigt aber an, dass ein Adobe-Produkt verwendet wurde.</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>Bilder hinzufügen</translation>
    </message>
    <message>
        <source>Add Images from Folder</source>
        <translation>Bilder aus Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Same as above, but you choose a folder and the program will add all images found in this folder and its sub-folders.</source>
        <translation>Wie oben, aber Sie wählen einen Ordner aus, und das Programm fügt alle Bilder hinzu, die sich in diesem Ordner und seinen Unterordnern befinden.</translation>
    </message>
    <message>
        <source>Keep image orientation</source>
        <translation>Bildausrichtung erhalten</translation>
    </message>
    <message>
        <source>A photo taken with the camera turned is stored on its side, with a tag (Orientation) that tells viewers to turn it upright. Removing all metadata removes that tag too, and the photo then appears on its side. When this is ticked, the Orientation tag is written back into the cleaned file, and nothing else is kept.</source>
        <translation>Ein Foto, das mit gedrehter Kamera aufgenommen wurde, wird seitlich liegend gespeichert, mit einem Tag (Orientation), das Anzeigeprogrammen mitteilt, es aufrecht zu drehen. Beim Entfernen aller Metadaten wird auch dieses Tag entfernt, und das Foto erscheint dann seitlich liegend. Ist diese Option aktiviert, wird das Orientation-Tag wieder in die bereinigte Datei geschrieben, und sonst wird nichts beibehalten.</translation>
    </message>
    <message>
        <source>Clear the file list</source>
        <translation>Dateiliste leeren</translation>
    </message>
    <message>
        <source>Remove selected files</source>
        <translation>Ausgewählte Dateien entfernen</translation>
    </message>
    <message>
        <source>Browse for a folder to put the cleaned images in...</source>
        <translation>Ordner für die bereinigten Bilder auswählen...</translation>
    </message>
    <message>
        <source>Remove Tiff IFD0 data</source>
        <translation>Daten aus Tiff IFD0 entfernen</translation>
    </message>
    <message>
        <source>Tiff images can contain information in the first data chunk (IFD0), separate from other tags. This applies to TIFF files as well as image types based on the TIFF file format: ARQ, ARW, CR2, DNG, ERF, EXIF, FFF, HDP, WDP, JXR, IIQ, MEF, MOS, NEF, NRW, ORF, ORI, PEF, RW2, RWL, SR2 &amp; SRW.</source>
        <translation>Tiff-Bilder können im ersten Datenblock (IFD0) Informationen enthalten, getrennt von anderen Tags. Dies gilt für TIFF-Dateien sowie für Bildtypen, die auf dem TIFF-Dateiformat basieren: ARQ, ARW, CR2, DNG, ERF, EXIF, FFF, HDP, WDP, JXR, IIQ, MEF, MOS, NEF, NRW, ORF, ORI, PEF, RW2, RWL, SR2 &amp; SRW.</translation>
    </message>
    <message>
        <source>Click here to add images, or drag and drop them onto the file list to the right.<byte value="xd"/>
<byte value="xd"/>
This program is primarily designed to work on JPEG images, but also works with other file formats, including: ARQ, ARW, CR2, CR3, CRW, CIFF, CS1, DCP, DNG, EPS, EPSF, FFF, FLIF, IND, INSP, ERF, HDP, HEIC, HEIF, WDP, JP2, JPX, JPEG, JXL, MEF, MIE, MOS, MPO, MRW, NEF, NRW, ORF, ORI, PEF, PS, PSB, RAF, RAW, RW2, RWL, SR2, SRW, THM, TIFF, VRD, X3F, WebP, AVIF, GIF &amp; APNG.<byte value="xd"/>
<byte value="xd"/>
Videos (MP4, MOV, M4V, 3GP &amp; 3G2) are cleaned of their metadata (GPS, dates, device, XMP), not re-encoded: the picture and sound stay exactly as they are.</source>
        <translation>Klicken Sie hier, um Bilder hinzuzufügen, oder ziehen Sie sie auf die Dateiliste rechts und legen Sie sie dort ab.<byte value="xd"/>
<byte value="xd"/>
Dieses Programm ist vor allem für JPEG-Bilder gedacht, arbeitet aber auch mit anderen Dateiformaten, darunter: ARQ, ARW, CR2, CR3, CRW, CIFF, CS1, DCP, DNG, EPS, EPSF, FFF, FLIF, IND, INSP, ERF, HDP, HEIC, HEIF, WDP, JP2, JPX, JPEG, JXL, MEF, MIE, MOS, MPO, MRW, NEF, NRW, ORF, ORI, PEF, PS, PSB, RAF, RAW, RW2, RWL, SR2, SRW, THM, TIFF, VRD, X3F, WebP, AVIF, GIF &amp; APNG.<byte value="xd"/>
<byte value="xd"/>
Videos (MP4, MOV, M4V, 3GP &amp; 3G2) werden von ihren Metadaten (GPS, Datum, Gerät, XMP) befreit, nicht neu kodiert: Bild und Ton bleiben genau, wie sie sind.</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>the recycle bin refused it</source>
        <translation>der Papierkorb hat die Datei nicht angenommen</translation>
    </message>
    <message>
        <source>no home folder to keep a trash in</source>
        <translation>kein Benutzerordner, in dem ein Papierkorb angelegt werden kann</translation>
    </message>
    <message>
        <source>the trash folder %1 cannot be used</source>
        <translation>der Papierkorb-Ordner %1 kann nicht verwendet werden</translation>
    </message>
    <message>
        <source>no free name in the trash %1</source>
        <translation>kein freier Name im Papierkorb %1</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <source>Welcome to Pelaro!</source>
        <translation>Willkommen bei Pelaro!</translation>
    </message>
    <message>
        <source>This program deletes metadata tags and thumbnails from inside image files. This helps to protect your online privacy, as well as saving disk space. Click &apos;next&apos; to begin.</source>
        <translation>Dieses Programm löscht Metadaten-Tags und Vorschaubilder aus Bilddateien. Das hilft, Ihre Privatsphäre im Internet zu schützen, und spart außerdem Speicherplatz. Klicken Sie auf „Weiter“, um zu beginnen.</translation>
    </message>
    <message>
        <source>Homepage:</source>
        <translation>Homepage:</translation>
    </message>
</context>
<context>
    <name>WhatIsLeft</name>
    <message>
        <source>%1 tags in %2</source>
        <translation>%1 Tags in %2</translation>
    </message>
    <message>
        <source>kept by your choice</source>
        <translation>auf Ihren Wunsch beibehalten</translation>
    </message>
    <message>
        <source>could not be removed (%1)</source>
        <translation>konnte nicht entfernt werden (%1)</translation>
    </message>
    <message>
        <source>an attribute the file system keeps beside the file, not image metadata</source>
        <translation>ein Attribut, das das Dateisystem neben der Datei speichert, keine Bildmetadaten</translation>
    </message>
    <message>
        <source>part of the RAW format</source>
        <translation>Teil des RAW-Formats</translation>
    </message>
    <message>
        <source>part of the TIFF structure</source>
        <translation>Teil der TIFF-Struktur</translation>
    </message>
    <message>
        <source>ExifTool left it in the file although its category was ticked</source>
        <translation>ExifTool hat es in der Datei belassen, obwohl seine Kategorie angekreuzt war</translation>
    </message>
    <message>
        <source>1 file still holds identifying metadata.</source>
        <translation>1 Datei enthält noch identifizierende Metadaten.</translation>
    </message>
    <message>
        <source>%1 files still hold identifying metadata.</source>
        <translation>%1 Dateien enthalten noch identifizierende Metadaten.</translation>
    </message>
    <message>
        <source>All cleaned files are free of identifying metadata.</source>
        <translation>Alle bereinigten Dateien sind frei von identifizierenden Metadaten.</translation>
    </message>
    <message>
        <source>No file that could be checked holds identifying metadata.</source>
        <translation>Keine der prüfbaren Dateien enthält identifizierende Metadaten.</translation>
    </message>
    <message>
        <source>1 file could not be checked.</source>
        <translation>1 Datei konnte nicht geprüft werden.</translation>
    </message>
    <message>
        <source>%1 files could not be checked.</source>
        <translation>%1 Dateien konnten nicht geprüft werden.</translation>
    </message>
    <message>
        <source>could not be checked: %1</source>
        <translation>konnte nicht geprüft werden: %1</translation>
    </message>
    <message>
        <source>1 file holds nothing identifying.</source>
        <translation>1 Datei enthält nichts Identifizierendes.</translation>
    </message>
    <message>
        <source>%1 files hold nothing identifying.</source>
        <translation>%1 Dateien enthalten nichts Identifizierendes.</translation>
    </message>
    <message>
        <source>comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>content credentials</source>
        <translation>Inhaltsnachweise</translation>
    </message>
    <message>
        <source>date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>download origin</source>
        <translation>Download-Herkunft</translation>
    </message>
    <message>
        <source>edit history</source>
        <translation>Bearbeitungsverlauf</translation>
    </message>
    <message>
        <source>embedded image</source>
        <translation>eingebettetes Bild</translation>
    </message>
    <message>
        <source>generator text</source>
        <translation>Generator-Text</translation>
    </message>
    <message>
        <source>identifier</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <source>location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>person</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>trailing data</source>
        <translation>angehängte Daten</translation>
    </message>
    <message>
        <source>ExifTool cannot remove it from this kind of file</source>
        <translation>ExifTool kann es aus dieser Art von Datei nicht entfernen</translation>
    </message>
    <message>
        <source>ExifTool %1 or newer removes it</source>
        <translation>ExifTool %1 oder neuer entfernt es</translation>
    </message>
    <message>
        <source>ExifTool %1 or newer removes it; this is %2</source>
        <translation>ExifTool %1 oder neuer entfernt es; dies ist %2</translation>
    </message>
    <message>
        <source>part of the video&apos;s structure</source>
        <translation>Teil der Struktur des Videos</translation>
    </message>
    <message>
        <source>1 file keeps data you chose to keep.</source>
        <translation>1 Datei behält Daten, die Sie behalten wollten.</translation>
    </message>
    <message>
        <source>%1 files keep data you chose to keep.</source>
        <translation>%1 Dateien behalten Daten, die Sie behalten wollten.</translation>
    </message>
    <message>
        <source>1 file holds data that could not be removed.</source>
        <translation>1 Datei enthält Daten, die nicht entfernt werden konnten.</translation>
    </message>
    <message>
        <source>%1 files hold data that could not be removed.</source>
        <translation>%1 Dateien enthalten Daten, die nicht entfernt werden konnten.</translation>
    </message>
    <message>
        <source>The check was stopped before 1 file was read.</source>
        <translation>Die Prüfung wurde beendet, bevor 1 Datei gelesen war.</translation>
    </message>
    <message>
        <source>The check was stopped before %1 files were read.</source>
        <translation>Die Prüfung wurde beendet, bevor %1 Dateien gelesen waren.</translation>
    </message>
    <message>
        <source>cleaning removes it</source>
        <translation>das Bereinigen entfernt es</translation>
    </message>
    <message>
        <source>part of the Photoshop file&apos;s structure</source>
        <translation>Teil der Struktur der Photoshop-Datei</translation>
    </message>
    <message>
        <source>ExifTool cannot remove a segment inside the image data</source>
        <translation>ExifTool kann kein Segment innerhalb der Bilddaten entfernen</translation>
    </message>
    <message>
        <source>metadata inside the image data</source>
        <translation>Metadaten innerhalb der Bilddaten</translation>
    </message>
    <message>
        <source>the file name holds a date</source>
        <translation>der Dateiname enthält ein Datum</translation>
    </message>
</context>
<context>
    <name>WhatIsLeftCheck</name>
    <message>
        <source>ExifTool gave no information about this file</source>
        <translation>ExifTool hat keine Informationen zu dieser Datei geliefert</translation>
    </message>
    <message>
        <source>ExifTool&apos;s answer could not be read (%1)</source>
        <translation>Die Antwort von ExifTool konnte nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>ExifTool ended abnormally while reading this file</source>
        <translation>ExifTool wurde beim Lesen dieser Datei unerwartet beendet</translation>
    </message>
    <message>
        <source>ExifTool made no progress on this file for too long and was stopped</source>
        <translation>ExifTool kam bei dieser Datei zu lange nicht voran und wurde angehalten</translation>
    </message>
    <message>
        <source>ExifTool could not be started (%1)</source>
        <translation>ExifTool konnte nicht gestartet werden (%1)</translation>
    </message>
    <message>
        <source>The check was not sent to ExifTool (%1)</source>
        <translation>Die Prüfung wurde nicht an ExifTool gesendet (%1)</translation>
    </message>
    <message>
        <source>it is not a regular file (a FIFO, a device or a socket)</source>
        <translation>es ist keine gewöhnliche Datei (ein FIFO, ein Gerät oder ein Socket)</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>The settings could not be saved (%1). The settings saved before are kept.</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden (%1). Die zuvor gespeicherten Einstellungen bleiben erhalten.</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Weiter &gt;</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;Start &gt;</source>
        <translation>&amp;Starten &gt;</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Choose Image Files</source>
        <translation>Bilddateien auswählen</translation>
    </message>
    <message>
        <source>Add the images you want to clean. When you are ready, click &apos;next&apos; to continue to the output page.</source>
        <translation>Fügen Sie die zu bereinigenden Bilder hinzu. Klicken Sie dann auf „Weiter“, um zur Ausgabeseite zu gelangen.</translation>
    </message>
    <message>
        <source>Options (1/3)</source>
        <translation>Optionen (1/3)</translation>
    </message>
    <message>
        <source>Decide where and how to save the cleaned files. Click &apos;next&apos; to continue to the second options page.</source>
        <translation>Legen Sie fest, wo und wie die bereinigten Dateien gespeichert werden. „Weiter“ führt zur zweiten Optionsseite.</translation>
    </message>
    <message>
        <source>Options (2/3)</source>
        <translation>Optionen (2/3)</translation>
    </message>
    <message>
        <source>Decide which metadata tags you want to remove.</source>
        <translation>Legen Sie fest, welche Metadaten-Tags Sie entfernen möchten.</translation>
    </message>
    <message>
        <source>Options (3/3)</source>
        <translation>Optionen (3/3)</translation>
    </message>
    <message>
        <source>Set additional options and processing rules.</source>
        <translation>Legen Sie weitere Optionen und Verarbeitungsregeln fest.</translation>
    </message>
    <message>
        <source>Ready to Start</source>
        <translation>Bereit zum Start</translation>
    </message>
    <message>
        <source>The wizard has now collected enough information to begin processing the images!</source>
        <translation>Der Assistent hat nun genügend Informationen gesammelt, um mit der Verarbeitung der Bilder zu beginnen!</translation>
    </message>
    <message>
        <source>Cleaning Images</source>
        <translation>Bilder werden bereinigt</translation>
    </message>
    <message>
        <source>Please wait while the images are being processed...</source>
        <translation>Bitte warten Sie, während die Bilder verarbeitet werden...</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>The wizard has finished cleaning the images! Press the exit button to quit, or the back button to process more files.</source>
        <translation>Der Assistent hat die Bilder bereinigt! Klicken Sie auf „Beenden“, um das Programm zu verlassen, oder auf „Zurück“, um weitere Dateien zu verarbeiten.</translation>
    </message>
    <message>
        <source>Error %1: %2</source>
        <translation>Fehler %1: %2</translation>
    </message>
    <message>
        <source>No images are listed.</source>
        <translation>Es sind keine Bilder aufgeführt.</translation>
    </message>
    <message>
        <source>The output folder, prefix or suffix is empty.</source>
        <translation>Der Ausgabeordner, das Präfix oder das Suffix fehlt.</translation>
    </message>
    <message>
        <source>No kind of metadata is chosen for removal.</source>
        <translation>Es ist keine Art von Metadaten zum Entfernen ausgewählt.</translation>
    </message>
    <message>
        <source>Problem Log</source>
        <translation>Problemprotokoll</translation>
    </message>
    <message>
        <source>What Is Left</source>
        <translation>Verbliebene Metadaten</translation>
    </message>
    <message>
        <source>Do you want to close Pelaro?</source>
        <translation>Möchten Sie Pelaro schließen?</translation>
    </message>
    <message>
        <source>The desktop has no program to open this folder:

%1

Copy its path to the clipboard?</source>
        <translation>Auf dem Desktop ist kein Programm zum Öffnen dieses Ordners eingerichtet:

%1

Den Pfad in die Zwischenablage kopieren?</translation>
    </message>
</context>
<context>
    <name>frmReport</name>
    <message>
        <source>Metadata Viewer - %1</source>
        <translation>Metadatenanzeige - %1</translation>
    </message>
</context>
<context>
    <name>pelaro-cli</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show Pelaro&apos;s version and the ExifTool it runs, and exit.</source>
        <translation>Die Version von Pelaro und das verwendete ExifTool anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Clean the originals in place.</source>
        <translation>Die Originale an Ort und Stelle bereinigen.</translation>
    </message>
    <message>
        <source>Write the cleaned copies into DIR (made when missing).</source>
        <translation>Die bereinigten Kopien nach DIR schreiben (wird bei Bedarf angelegt).</translation>
    </message>
    <message>
        <source>Write each cleaned copy beside its original, named TEXT and the original&apos;s name.</source>
        <translation>Jede bereinigte Kopie neben ihr Original schreiben, benannt aus TEXT und dem Namen des Originals.</translation>
    </message>
    <message>
        <source>Write each cleaned copy beside its original, named the original&apos;s name with TEXT before the extension. The default, with &quot;_cleaned&quot;. At most one of --overwrite, --folder, --prefix and --suffix.</source>
        <translation>Jede bereinigte Kopie neben ihr Original schreiben, benannt nach dem Original mit TEXT vor der Dateiendung. Die Vorgabe, mit &quot;_cleaned&quot;. Höchstens eine der Optionen --overwrite, --folder, --prefix und --suffix.</translation>
    </message>
    <message>
        <source>The kinds of metadata to remove, comma-separated: all (the default: everything the window&apos;s &quot;All supported&quot; removes), or any of %1, which work as the window&apos;s boxes. For check: what was removed on purpose; the rest counts as kept by choice.</source>
        <translation>Die zu entfernenden Metadatenarten, durch Kommas getrennt: all (die Vorgabe: alles, was „Alle unterstützten“ im Fenster entfernt) oder beliebige von %1, die wie die Kästchen des Fensters wirken. Für check: was absichtlich entfernt wurde; der Rest gilt als auf Wunsch beibehalten.</translation>
    </message>
    <message>
        <source>Do not clean a file about which ExifTool has a minor warning.</source>
        <translation>Eine Datei nicht bereinigen, zu der ExifTool eine geringfügige Warnung ausgibt.</translation>
    </message>
    <message>
        <source>Give each cleaned file a random date (random), or the date WHEN, &quot;YYYY-MM-DD HH:MM:SS&quot; (years 1980 to 2100).</source>
        <translation>Jeder bereinigten Datei ein zufälliges Datum (random) oder das Datum WHEN geben, &quot;YYYY-MM-DD HH:MM:SS&quot; (Jahre 1980 bis 2100).</translation>
    </message>
    <message>
        <source>Move the originals ExifTool could not read to the trash (trash) or into DIR (write ./trash for a folder of that name).</source>
        <translation>Die Originale, die ExifTool nicht lesen konnte, in den Papierkorb (trash) oder nach DIR verschieben (für einen Ordner dieses Namens ./trash schreiben).</translation>
    </message>
    <message>
        <source>Write a photo&apos;s orientation back after removing Exif, so it stays upright (the default).</source>
        <translation>Die Ausrichtung eines Fotos nach dem Entfernen von Exif zurückschreiben, damit es aufrecht bleibt (die Vorgabe).</translation>
    </message>
    <message>
        <source>Remove the orientation with the rest of Exif.</source>
        <translation>Die Ausrichtung zusammen mit dem übrigen Exif entfernen.</translation>
    </message>
    <message>
        <source>Start from the window&apos;s stored settings instead of its first-run options (settings.ini beside pelaro-cli when a PORTABLE file is there, otherwise the user&apos;s settings). Options given as well override them.</source>
        <translation>Von den gespeicherten Einstellungen des Fensters ausgehen statt von dessen Optionen beim ersten Start (settings.ini neben pelaro-cli, wenn dort eine PORTABLE-Datei liegt, sonst die Einstellungen des Benutzers). Zusätzlich angegebene Optionen haben Vorrang.</translation>
    </message>
    <message>
        <source>Run N ExifTool processes side by side (default: one per processor core).</source>
        <translation>N ExifTool-Prozesse parallel ausführen (Vorgabe: einer pro Prozessorkern).</translation>
    </message>
    <message>
        <source>Also take the paths listed in FILE, one a line (- reads standard input).</source>
        <translation>Auch die in FILE aufgeführten Pfade übernehmen, einen pro Zeile (- liest die Standardeingabe).</translation>
    </message>
    <message>
        <source>The --files-from list separates its paths with NUL characters.</source>
        <translation>Die Liste von --files-from trennt ihre Pfade durch NUL-Zeichen.</translation>
    </message>
    <message>
        <source>Print each input and the output it would get; write nothing.</source>
        <translation>Jede Eingabe und die Ausgabe, die sie erhalten würde, ausgeben; nichts schreiben.</translation>
    </message>
    <message>
        <source>Replace cleaned copies that exist already. Without it they are kept and reported as declined; pelaro-cli never asks.</source>
        <translation>Bereits vorhandene bereinigte Kopien ersetzen. Ohne diese Option bleiben sie erhalten und werden als declined gemeldet; pelaro-cli fragt nie nach.</translation>
    </message>
    <message>
        <source>Print JSON Lines on standard output: one object per file, then a summary object (show: ExifTool&apos;s JSON).</source>
        <translation>JSON Lines auf der Standardausgabe ausgeben: ein Objekt pro Datei, danach ein Zusammenfassungsobjekt (show: das JSON von ExifTool).</translation>
    </message>
    <message>
        <source>No progress bar and no summary (check: no report; the exit code tells).</source>
        <translation>Kein Fortschrittsbalken und keine Zusammenfassung (check: kein Bericht; der Exitcode gibt Auskunft).</translation>
    </message>
    <message>
        <source>Files and folders.</source>
        <translation>Dateien und Ordner.</translation>
    </message>
    <message>
        <source>--remove needs at least one kind of metadata</source>
        <translation>--remove braucht mindestens eine Metadatenart</translation>
    </message>
    <message>
        <source>--remove: &quot;all&quot; cannot be combined with other kinds; list them one by one</source>
        <translation>--remove: &quot;all&quot; kann nicht mit anderen Arten kombiniert werden; zählen Sie diese einzeln auf</translation>
    </message>
    <message>
        <source>--remove: &quot;%1&quot; is no kind of metadata; use all or any of %2</source>
        <translation>--remove: &quot;%1&quot; ist keine Metadatenart; verwenden Sie all oder beliebige von %2</translation>
    </message>
    <message>
        <source>--reset-dates: &quot;%1&quot; is neither random nor a date in the form &quot;YYYY-MM-DD HH:MM:SS&quot;</source>
        <translation>--reset-dates: &quot;%1&quot; ist weder random noch ein Datum der Form &quot;YYYY-MM-DD HH:MM:SS&quot;</translation>
    </message>
    <message>
        <source>--reset-dates: &quot;%1&quot; is not a date of the calendar</source>
        <translation>--reset-dates: &quot;%1&quot; ist kein gültiges Kalenderdatum</translation>
    </message>
    <message>
        <source>--reset-dates: the year must be from %1 to %2</source>
        <translation>--reset-dates: das Jahr muss zwischen %1 und %2 liegen</translation>
    </message>
    <message>
        <source>no kind of metadata is chosen for removal</source>
        <translation>es ist keine Metadatenart zum Entfernen ausgewählt</translation>
    </message>
    <message>
        <source>the output folder is empty</source>
        <translation>es ist kein Ausgabeordner angegeben</translation>
    </message>
    <message>
        <source>the prefix is empty</source>
        <translation>das Präfix ist leer</translation>
    </message>
    <message>
        <source>the suffix is empty</source>
        <translation>das Suffix ist leer</translation>
    </message>
    <message>
        <source>choose one of --overwrite, --folder, --prefix and --suffix, not %1</source>
        <translation>wählen Sie nur eine der Optionen --overwrite, --folder, --prefix und --suffix, nicht %1</translation>
    </message>
    <message>
        <source>--folder needs a folder</source>
        <translation>--folder braucht einen Ordner</translation>
    </message>
    <message>
        <source>--folder: %1 is not a folder</source>
        <translation>--folder: %1 ist kein Ordner</translation>
    </message>
    <message>
        <source>--on-fail needs trash or a folder</source>
        <translation>--on-fail braucht trash oder einen Ordner</translation>
    </message>
    <message>
        <source>--keep-orientation and --no-keep-orientation contradict each other</source>
        <translation>--keep-orientation und --no-keep-orientation widersprechen sich</translation>
    </message>
    <message>
        <source>%1 does not apply to %2</source>
        <translation>%1 gilt nicht für %2</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 ist mehrfach angegeben</translation>
    </message>
    <message>
        <source>an empty path was given</source>
        <translation>es wurde ein leerer Pfad angegeben</translation>
    </message>
    <message>
        <source>show takes exactly one file</source>
        <translation>show erwartet genau eine Datei</translation>
    </message>
    <message>
        <source>--files-from needs a file, or - for standard input</source>
        <translation>--files-from braucht eine Datei oder - für die Standardeingabe</translation>
    </message>
    <message>
        <source>--null applies only with --files-from</source>
        <translation>--null gilt nur zusammen mit --files-from</translation>
    </message>
    <message>
        <source>no files or folders given</source>
        <translation>keine Dateien oder Ordner angegeben</translation>
    </message>
    <message>
        <source>--jobs takes a number from 1 to %1, not &quot;%2&quot;</source>
        <translation>--jobs erwartet eine Zahl von 1 bis %1, nicht &quot;%2&quot;</translation>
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
Ausgabe:
  clean gibt den Pfad jeder bereinigten Kopie auf der Standardausgabe aus, einen pro Zeile;
  mit --dry-run stattdessen &quot;INPUT -&gt; OUTPUT&quot; je Datei. Probleme, der Fortschrittsbalken
  (im Terminal) und die Zusammenfassung gehen an die Standardfehlerausgabe. Mit --json
  enthält die Standardausgabe ein Objekt pro Datei (&quot;type&quot;: &quot;file&quot;, input, output, status:
  cleaned, failed, skipped, declined, duplicate oder cancelled, error, findings) und ein
  letztes Objekt mit &quot;type&quot;: &quot;summary&quot;.

Exitcodes:
  0    jede Datei wurde bereinigt (eine vorhandene, ohne --yes beibehaltene Ausgabe gilt als
       erledigt); check: nichts Identifizierendes gefunden
  1    einige Dateien sind fehlgeschlagen oder wurden übersprungen; show: Datei nicht lesbar;
       check: identifizierende Metadaten gefunden oder eine Datei nicht prüfbar
  2    Aufruffehler, ExifTool fehlt oder ist zu alt, oder ein Durchlauf konnte nicht starten
  130  unterbrochen (Strg+C, SIGINT oder SIGTERM): Keine neue Datei wurde begonnen, und die
       bereits begonnenen Dateien wurden fertiggestellt

Umgebung:
  PELARO_EXIFTOOL  das auszuführende ExifTool-Programm; sonst exiftool neben pelaro-cli,
                   danach im PATH
</translation>
    </message>
    <message>
        <source>PELARO_EXIFTOOL names %1, which is no program that can be run</source>
        <translation>PELARO_EXIFTOOL nennt %1, aber das ist kein ausführbares Programm</translation>
    </message>
    <message>
        <source>ExifTool at %1 could not be run: %2</source>
        <translation>ExifTool unter %1 konnte nicht ausgeführt werden: %2</translation>
    </message>
    <message>
        <source>--files-from: %1 cannot be read (%2)</source>
        <translation>--files-from: %1 kann nicht gelesen werden (%2)</translation>
    </message>
    <message>
        <source>Not a supported image type, not cleaned</source>
        <translation>Kein unterstützter Bildtyp, nicht bereinigt</translation>
    </message>
    <message>
        <source>The output exists already and was kept (--yes replaces it)</source>
        <translation>Die Ausgabedatei existiert bereits und wurde behalten (--yes ersetzt sie)</translation>
    </message>
    <message>
        <source>Listed more than once, cleaned once</source>
        <translation>Mehrfach aufgeführt, einmal bereinigt</translation>
    </message>
    <message>
        <source>Not started: the run was interrupted</source>
        <translation>Nicht begonnen: der Lauf wurde unterbrochen</translation>
    </message>
    <message>
        <source>Interrupted before anything was cleaned.</source>
        <translation>Unterbrochen, bevor etwas bereinigt wurde.</translation>
    </message>
    <message>
        <source>Stopping: no new file is started; the files in hand are being finished.</source>
        <translation>Wird beendet: keine neue Datei wird begonnen; die begonnenen Dateien werden fertig bearbeitet.</translation>
    </message>
    <message>
        <source>The output exists already and would be kept (--yes replaces it)</source>
        <translation>Die Ausgabedatei existiert bereits und würde behalten (--yes ersetzt sie)</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (exists; kept without --yes)</source>
        <translation>%1 -&gt; %2 (existiert; ohne --yes behalten)</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (replaces the existing file)</source>
        <translation>%1 -&gt; %2 (ersetzt die vorhandene Datei)</translation>
    </message>
    <message>
        <source>Dry run, nothing was written. Files to clean: %1.</source>
        <translation>Probelauf, nichts wurde geschrieben. Zu bereinigende Dateien: %1.</translation>
    </message>
    <message>
        <source>%1 still holds identifying metadata: %2</source>
        <translation>%1 enthält noch identifizierende Metadaten: %2</translation>
    </message>
    <message>
        <source>not cleaned: %1: %2</source>
        <translation>nicht bereinigt: %1: %2</translation>
    </message>
    <message>
        <source>kept: %1 exists already (--yes replaces it)</source>
        <translation>behalten: %1 existiert bereits (--yes ersetzt es)</translation>
    </message>
    <message>
        <source>Files cleaned: %1</source>
        <translation>Bereinigte Dateien: %1</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>skipped: %1</source>
        <translation>übersprungen: %1</translation>
    </message>
    <message>
        <source>existing outputs kept: %1</source>
        <translation>vorhandene Ausgabedateien behalten: %1</translation>
    </message>
    <message>
        <source>not started: %1</source>
        <translation>nicht begonnen: %1</translation>
    </message>
    <message>
        <source> (%1 s).</source>
        <translation> (%1 s).</translation>
    </message>
    <message>
        <source>Cancelled: %1</source>
        <translation>Abgebrochen: %1</translation>
    </message>
    <message>
        <source>Problem log: %1</source>
        <translation>Problemprotokoll: %1</translation>
    </message>
    <message>
        <source>%1 is a folder; show takes one file</source>
        <translation>%1 ist ein Ordner; show erwartet eine Datei</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Pelaro %1 (pelaro-cli)</source>
        <translation>Pelaro %1 (pelaro-cli)</translation>
    </message>
    <message>
        <source>ExifTool: none (%1)</source>
        <translation>ExifTool: keines (%1)</translation>
    </message>
    <message>
        <source>ExifTool: %1</source>
        <translation>ExifTool: %1</translation>
    </message>
    <message>
        <source>ExifTool %1 at %2</source>
        <translation>ExifTool %1 unter %2</translation>
    </message>
    <message>
        <source> (too old: Pelaro runs ExifTool %1 or newer)</source>
        <translation> (zu alt: Pelaro verwendet ExifTool %1 oder neuer)</translation>
    </message>
    <message>
        <source>Try &quot;pelaro-cli --help&quot; for more information.</source>
        <translation>„pelaro-cli --help“ zeigt weitere Informationen.</translation>
    </message>
    <message>
        <source>watch: write the cleaned copies into DIR, as --folder does; files in DIR are never taken as input.</source>
        <translation>watch: die bereinigten Kopien in DIR schreiben, wie --folder; Dateien in DIR werden nie als Eingabe genommen.</translation>
    </message>
    <message>
        <source>clean, watch, show or check.</source>
        <translation>clean, watch, show oder check.</translation>
    </message>
    <message>
        <source>no command given; use clean, watch, show or check</source>
        <translation>kein Befehl angegeben; verwenden Sie clean, watch, show oder check</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no command; use clean, watch, show or check</source>
        <translation>&quot;%1&quot; ist kein Befehl; verwenden Sie clean, watch, show oder check</translation>
    </message>
    <message>
        <source>watch takes exactly one folder that exists</source>
        <translation>watch erwartet genau einen vorhandenen Ordner</translation>
    </message>
    <message>
        <source>watch: %1 would receive its own outputs; choose another folder</source>
        <translation>watch: %1 würde seine eigenen Ausgabedateien erhalten; wählen Sie einen anderen Ordner</translation>
    </message>
    <message>
        <source>Watching %1; Ctrl-C stops.</source>
        <translation>%1 wird überwacht; Strg+C beendet.</translation>
    </message>
    <message>
        <source>watch: %1 cannot be written (%2)</source>
        <translation>watch: %1 kann nicht geschrieben werden (%2)</translation>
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
        <translation>Entfernt mit ExifTool Metadaten aus Bildern, mit den Regeln und Optionen des Pelaro-Fensters.

Befehle:
  clean PATH...   Die Dateien bereinigen und die Bilder in den Ordnern: Ein Ordner fügt
                  hinzu, was „Ordner hinzufügen“ im Fenster hinzufügt (die unterstützten
                  Bilder, auch in Unterordnern, ohne versteckte Dateien). Eine hier genannte
                  Datei ohne unterstützten Bildtyp wird als übersprungen (skipped) gemeldet.
  watch DIR       Jedes unterstützte Bild bereinigen, das in DIR oder seinen Unterordnern
                  erscheint, sobald es sich nicht mehr ändert, bis zum Beenden (Strg+C,
                  SIGTERM). Bereits vorhandene Bilder werden ebenfalls bereinigt, außer wenn
                  ihre bereinigte Kopie existiert und nicht älter ist (mit --overwrite: außer
                  wenn ein watch sie bereinigt hat und sie sich seitdem nicht geändert haben).
  show FILE       Die Metadaten von FILE so ausgeben, wie die Anzeige im Fenster sie zeigt.
  check PATH...   Die identifizierenden Metadaten melden, die die Dateien (und die Bilder in
                  den Ordnern) noch enthalten.

Setzen Sie -- vor Pfade, die mit &quot;-&quot; beginnen.</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>note: %1 (%2 takes them)</source>
        <translation>Hinweis: %1 (%2 nimmt sie auf)</translation>
    </message>
    <message>
        <source>%1 is a link: the file it leads to was cleaned</source>
        <translation>%1 ist eine Verknüpfung: Die Datei, zu der sie führt, wurde bereinigt</translation>
    </message>
    <message>
        <source>A folder also gives the links to images in it (left out otherwise: a link in a folder may lead anywhere).</source>
        <translation>Ein Ordner liefert auch die Verknüpfungen zu Bildern darin (sonst ausgelassen: Eine Verknüpfung in einem Ordner kann überallhin führen).</translation>
    </message>
    <message>
        <source>A folder also gives the files whose names are what --prefix or --suffix makes of another image there (left out otherwise: they are earlier cleaned copies).</source>
        <translation>Ein Ordner liefert auch die Dateien, deren Namen das sind, was --prefix oder --suffix aus einem anderen Bild dort macht (sonst ausgelassen: Es sind frühere bereinigte Kopien).</translation>
    </message>
    <message>
        <source>--reset-dates: %1 does not exist here: the clocks skip that hour for daylight saving time</source>
        <translation>--reset-dates: %1 gibt es hier nicht: Die Uhren überspringen diese Stunde wegen der Sommerzeit</translation>
    </message>
    <message>
        <source>With --json, give each file&apos;s number of tags before and after cleaning (tagsBefore, tagsAfter); it costs a read of every original.</source>
        <translation>Mit --json für jede Datei die Zahl der Tags vor und nach dem Bereinigen angeben (tagsBefore, tagsAfter); dafür wird jedes Original gelesen.</translation>
    </message>
    <message>
        <source>--counts applies only with --json</source>
        <translation>--counts gilt nur zusammen mit --json</translation>
    </message>
    <message>
        <source>Name the cleaned copies: keep the original&apos;s name (keep, the default), number them in the order of the files (counter: photo-0001.jpg ...), or give each a random name (random). The extension stays, --prefix and --suffix still apply, and a new name never replaces an existing file. Not with --overwrite.</source>
        <translation>Benennt die bereinigten Kopien: den Namen des Originals behalten (keep, die Vorgabe), sie in der Reihenfolge der Dateien nummerieren (counter: photo-0001.jpg …) oder jeder einen zufälligen Namen geben (random). Die Dateiendung bleibt, --prefix und --suffix gelten weiterhin, und ein neuer Name ersetzt nie eine vorhandene Datei. Nicht mit --overwrite.</translation>
    </message>
    <message>
        <source>--rename: &quot;%1&quot; is none of keep, counter and random</source>
        <translation>--rename: „%1“ ist weder keep noch counter noch random</translation>
    </message>
    <message>
        <source>--rename names the cleaned copies; it does not apply with --overwrite</source>
        <translation>--rename benennt die bereinigten Kopien; es gilt nicht mit --overwrite</translation>
    </message>
    <message>
        <source>What becomes of the side files beside each image (same name, ending in .xmp, .aae, .thm, .srt or .c2pa, or the whole name and .xmp): keep them as they are and report what they hold (keep, the default), clean the XMP, THM and SRT ones beside the cleaned image under its output name and leave out AAE and C2PA (clean), or write none beside the copies (leave-out; with --overwrite the same as keep).</source>
        <translation>Was aus den Begleitdateien neben jedem Bild wird (gleicher Name mit der Endung .xmp, .aae, .thm, .srt oder .c2pa, oder der ganze Name und .xmp): unverändert lassen und melden, was sie enthalten (keep, die Vorgabe), die XMP-, THM- und SRT-Dateien neben dem bereinigten Bild unter seinem Ausgabenamen bereinigen und AAE und C2PA weglassen (clean), oder keine neben die Kopien schreiben (leave-out; mit --overwrite wie keep).</translation>
    </message>
    <message>
        <source>--side-files: &quot;%1&quot; is none of keep, clean and leave-out</source>
        <translation>--side-files: „%1“ ist weder keep noch clean noch leave-out</translation>
    </message>
</context>
<context>
    <name>SideFiles</name>
    <message>
        <source>1 position in a subtitle track</source>
        <translation>1 Position in einer Untertitelspur</translation>
    </message>
    <message>
        <source>%1 positions in a subtitle track</source>
        <translation>%1 Positionen in einer Untertitelspur</translation>
    </message>
    <message>
        <source>cleaning in place leaves it where it is</source>
        <translation>beim Bereinigen der Originale bleibt sie, wo sie ist</translation>
    </message>
    <message>
        <source>never rewritten</source>
        <translation>wird nie umgeschrieben</translation>
    </message>
    <message>
        <source>%1 holds: %2</source>
        <translation>%1 enthält: %2</translation>
    </message>
    <message>
        <source>Side files kept as they were: %1</source>
        <translation>Unverändert gelassene Begleitdateien: %1</translation>
    </message>
    <message>
        <source>Side files cleaned: %1</source>
        <translation>Bereinigte Begleitdateien: %1</translation>
    </message>
    <message>
        <source>Side files left out: %1</source>
        <translation>Weggelassene Begleitdateien: %1</translation>
    </message>
    <message>
        <source>Side files that could not be cleaned: %1</source>
        <translation>Begleitdateien, die nicht bereinigt werden konnten: %1</translation>
    </message>
    <message>
        <source>a file of that name is there already and was kept</source>
        <translation>eine Datei dieses Namens ist bereits vorhanden und wurde behalten</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>sie konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>its folder&apos;s name holds &quot;%&quot;, which ExifTool cannot be given</source>
        <translation>der Name seines Ordners enthält „%“, was ExifTool nicht übergeben werden kann</translation>
    </message>
    <message>
        <source>ExifTool wrote no cleaned copy</source>
        <translation>ExifTool hat keine bereinigte Kopie geschrieben</translation>
    </message>
    <message>
        <source>it was replaced by something else during the run</source>
        <translation>sie wurde während des Laufs durch etwas anderes ersetzt</translation>
    </message>
</context>
</TS>
