<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AdditionalOptionsPage</name>
    <message>
        <source>Obfuscate File &amp;Dates</source>
        <translation>Offusca le &amp;date dei file</translation>
    </message>
    <message>
        <source>Generate a &amp;random date</source>
        <translation>&amp;Genera una data casuale</translation>
    </message>
    <message>
        <source>Set to ne&amp;w date:</source>
        <translation>Imposta una &amp;nuova data:</translation>
    </message>
    <message>
        <source>(change)</source>
        <translation>(cambia)</translation>
    </message>
    <message>
        <source>If processing &amp;fails, move original file to:</source>
        <translation>Se l&apos;elaborazione &amp;fallisce, sposta il file originale in:</translation>
    </message>
    <message>
        <source>Recycle b&amp;in</source>
        <translation>Ces&amp;tino</translation>
    </message>
    <message>
        <source>F&amp;older:</source>
        <translation>Ca&amp;rtella:</translation>
    </message>
    <message>
        <source>&amp;Keep image orientation</source>
        <translation>Mantieni l&apos;&amp;orientamento dell&apos;immagine</translation>
    </message>
    <message>
        <source>Ignore minor errors and warnings</source>
        <translation>Ignora errori e avvisi minori</translation>
    </message>
    <message>
        <source>Additional Options</source>
        <translation>Opzioni aggiuntive</translation>
    </message>
    <message>
        <source>Select output folder:</source>
        <translation>Seleziona la cartella di destinazione:</translation>
    </message>
    <message>
        <source>Tras&amp;h</source>
        <translation>Ce&amp;stino</translation>
    </message>
    <message>
        <source>The folder does not exist yet; it is made when a file fails.</source>
        <translation>La cartella non esiste ancora; verrà creata quando un file non riesce.</translation>
    </message>
</context>
<context>
    <name>ButtonRow</name>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Indietro</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Avanti &gt;</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
</context>
<context>
    <name>CleanedFilesList</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Show &amp;Metadata</source>
        <translation>Mostra &amp;metadati</translation>
    </message>
    <message>
        <source>Not offered: no longer the file this run cleaned (changed, replaced or removed since):

%1</source>
        <translation>Non offerto: non è più il file pulito da questa esecuzione (modificato, sostituito o rimosso da allora):

%1</translation>
    </message>
    <message>
        <source>Changed since the run: not offered</source>
        <translation>Modificato dopo l’esecuzione: non offerto</translation>
    </message>
</context>
<context>
    <name>CleaningController</name>
    <message>
        <source>Open problem log...</source>
        <translation>Apri il registro dei problemi…</translation>
    </message>
    <message>
        <source>Files of this run (double-click one to see its metadata):</source>
        <translation>File di questa esecuzione (fai doppio clic su uno per vederne i metadati):</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annullato</translation>
    </message>
</context>
<context>
    <name>CleaningPlan</name>
    <message>
        <source>The file name is not valid UTF-8 and cannot be handed to ExifTool exactly; rename the file, not cleaned</source>
        <translation>Il nome del file non è UTF-8 valido e non può essere passato a ExifTool così com&apos;è; rinomina il file, non pulito</translation>
    </message>
    <message>
        <source>File name holds a line break and cannot be handed to ExifTool, not cleaned</source>
        <translation>Il nome del file contiene un a capo e non può essere passato a ExifTool, non pulito</translation>
    </message>
    <message>
        <source>File not found, not cleaned</source>
        <translation>File non trovato, non pulito</translation>
    </message>
    <message>
        <source>Output would overwrite the original, not cleaned</source>
        <translation>L&apos;output sovrascriverebbe l&apos;originale, non pulito</translation>
    </message>
    <message>
        <source>Output would overwrite another image of this batch, not cleaned</source>
        <translation>L&apos;output sovrascriverebbe un&apos;altra immagine di questo gruppo, non pulito</translation>
    </message>
    <message>
        <source>holds a folder separator (&quot;/&quot; or &quot;\&quot;)</source>
        <translation>contiene un separatore di cartelle («/» o «\»)</translation>
    </message>
    <message>
        <source>is only dots</source>
        <translation>è composto solo da punti</translation>
    </message>
    <message>
        <source>holds a control character</source>
        <translation>contiene un carattere di controllo</translation>
    </message>
    <message>
        <source>holds &quot;%1&quot;, which file names cannot hold here</source>
        <translation>contiene «%1», che qui non può comparire nei nomi dei file</translation>
    </message>
    <message>
        <source>holds a line break</source>
        <translation>contiene un a capo</translation>
    </message>
    <message>
        <source>The prefix &quot;%1&quot; %2; it must be a plain part of a file name.</source>
        <translation>Il prefisso «%1» %2; deve essere una semplice parte di un nome di file.</translation>
    </message>
    <message>
        <source>The suffix &quot;%1&quot; %2; it must be a plain part of a file name.</source>
        <translation>Il suffisso «%1» %2; deve essere una semplice parte di un nome di file.</translation>
    </message>
    <message>
        <source>Another image of this batch has the same output name %1; saved as %2</source>
        <translation>Un&apos;altra immagine di questo gruppo ha lo stesso nome di output %1; salvata come %2</translation>
    </message>
    <message>
        <source>Not a regular file (a FIFO or a device), not cleaned</source>
        <translation>Non è un file normale (è una FIFO o un dispositivo), non pulito</translation>
    </message>
    <message>
        <source>The link leads to a file of another user, which is not replaced; not cleaned</source>
        <translation>Il collegamento porta a un file di un altro utente, che non viene sostituito; non pulito</translation>
    </message>
</context>
<context>
    <name>CleaningRun</name>
    <message>
        <source>(version unknown)</source>
        <translation>(versione sconosciuta)</translation>
    </message>
    <message>
        <source>%1 image processed</source>
        <translation>%1 immagine elaborata</translation>
    </message>
    <message>
        <source>%1 images processed</source>
        <translation>%1 immagini elaborate</translation>
    </message>
    <message>
        <source> (%1 KB saved)</source>
        <translation> (%1 KB risparmiati)</translation>
    </message>
    <message>
        <source>
in %1 seconds (%2 sec avg)</source>
        <translation>
in %1 secondi (%2 s in media)</translation>
    </message>
    <message>
        <source>
Cancelled.</source>
        <translation>
Annullato.</translation>
    </message>
    <message>
        <source>
1 file could not be cleaned.</source>
        <translation>
Non è stato possibile pulire 1 file.</translation>
    </message>
    <message>
        <source>
%1 files could not be cleaned.</source>
        <translation>
Non è stato possibile pulire %1 file.</translation>
    </message>
    <message>
        <source>

Problems were reported. See log for details.</source>
        <translation>

Sono stati segnalati dei problemi. Consulta il registro per i dettagli.</translation>
    </message>
    <message>
        <source>Internal program error!
</source>
        <translation>Errore interno del programma.
</translation>
    </message>
    <message>
        <source>Pelaro found no private folder for its work files%1. Set TEMP to a folder you can write to.</source>
        <translation>Pelaro non ha trovato una cartella privata per i suoi file di lavoro%1. Imposta TEMP su una cartella in cui puoi scrivere.</translation>
    </message>
    <message>
        <source> (%1 is missing)</source>
        <translation> (manca %1)</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Preparazione…</translation>
    </message>
    <message>
        <source>Listed more than once, cleaned once</source>
        <translation>Elencato più volte, pulito una volta sola</translation>
    </message>
    <message>
        <source>Cleaning images...</source>
        <translation>Pulizia delle immagini…</translation>
    </message>
    <message>
        <source>No safe place to write the cleaned copy</source>
        <translation>Nessun posto sicuro in cui scrivere la copia pulita</translation>
    </message>
    <message>
        <source>ExifTool could not be run: %1</source>
        <translation>Impossibile eseguire ExifTool: %1</translation>
    </message>
    <message>
        <source>ExifTool made no progress on this file for too long and was stopped</source>
        <translation>ExifTool non ha fatto progressi su questo file per troppo tempo ed è stato fermato</translation>
    </message>
    <message>
        <source>ExifTool ended abnormally while cleaning this file</source>
        <translation>ExifTool è terminato in modo anomalo durante la pulizia di questo file</translation>
    </message>
    <message>
        <source>ExifTool could not clean this file (%1)</source>
        <translation>ExifTool non è riuscito a pulire questo file (%1)</translation>
    </message>
    <message>
        <source>ExifTool could not be started (%1)</source>
        <translation>Impossibile avviare ExifTool (%1)</translation>
    </message>
    <message>
        <source>The command was refused (%1)</source>
        <translation>Il comando è stato rifiutato (%1)</translation>
    </message>
    <message>
        <source>ExifTool wrote no cleaned copy</source>
        <translation>ExifTool non ha scritto alcuna copia pulita</translation>
    </message>
    <message>
        <source>The cleaned copy could not be moved into place (%1)</source>
        <translation>Impossibile spostare la copia pulita al suo posto (%1)</translation>
    </message>
    <message>
        <source>Checking files...</source>
        <translation>Controllo dei file…</translation>
    </message>
    <message>
        <source>Obfuscating file dates...</source>
        <translation>Offuscamento delle date dei file…</translation>
    </message>
    <message>
        <source>The file date could not be set</source>
        <translation>Impossibile impostare la data del file</translation>
    </message>
    <message>
        <source>Finished!</source>
        <translation>Finito.</translation>
    </message>
    <message>
        <source>ExifTool %1 at %2 is too old to be run safely: versions before 12.24 run code hidden in crafted images, and versions before 12.38 run commands hidden in file names. Install ExifTool 12.38 or newer (on Debian and Ubuntu: apt-get install libimage-exiftool-perl; elsewhere from exiftool.org) or put a newer exiftool beside Pelaro (tools/get-exiftool.sh in Pelaro&apos;s sources fetches a current one).</source>
        <translation>ExifTool %1 in %2 è troppo vecchio per essere eseguito in sicurezza: le versioni precedenti alla 12.24 eseguono codice nascosto in immagini create ad arte, e quelle precedenti alla 12.38 eseguono comandi nascosti nei nomi dei file. Installa ExifTool 12.38 o successivo (su Debian e Ubuntu: apt-get install libimage-exiftool-perl; altrove da exiftool.org) oppure metti un exiftool più recente accanto a Pelaro (tools/get-exiftool.sh, nei sorgenti di Pelaro, ne scarica uno aggiornato).</translation>
    </message>
    <message>
        <source>This output file exists already. Do you want to overwrite it?</source>
        <translation>Questo file di output esiste già. Vuoi sovrascriverlo?</translation>
    </message>
    <message>
        <source>%1 output files exist already. Do you want to overwrite them?</source>
        <translation>%1 file di output esistono già. Vuoi sovrascriverli?</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>e altri %1</translation>
    </message>
    <message>
        <source>No keeps them: their images are not cleaned and stay in the list.</source>
        <translation>«No» li mantiene: le loro immagini non vengono pulite e restano nell&apos;elenco.</translation>
    </message>
    <message>
        <source>cleaned, holds data that could not be removed</source>
        <translation>pulito, contiene dati che non è stato possibile rimuovere</translation>
    </message>
    <message>
        <source>failed, not cleaned</source>
        <translation>non riuscito, non pulito</translation>
    </message>
    <message>
        <source>skipped, not cleaned</source>
        <translation>saltato, non pulito</translation>
    </message>
    <message>
        <source>not cleaned, the run was cancelled</source>
        <translation>non pulito, l&apos;esecuzione è stata annullata</translation>
    </message>
    <message>
        <source>existing output kept, not cleaned</source>
        <translation>output esistente mantenuto, non pulito</translation>
    </message>
    <message>
        <source>cleaned, not checked</source>
        <translation>pulito, non controllato</translation>
    </message>
    <message>
        <source>cleaned, keeps data you chose to keep</source>
        <translation>pulito, mantiene i dati che hai scelto di mantenere</translation>
    </message>
    <message>
        <source>cleaned, nothing identifying left</source>
        <translation>pulito, non resta nulla di identificativo</translation>
    </message>
    <message>
        <source>listed twice, cleaned once</source>
        <translation>presente due volte nell&apos;elenco, pulito una volta</translation>
    </message>
    <message>
        <source>1 file was not cleaned: its existing output was kept.</source>
        <translation>1 file non è stato pulito: il suo output esistente è stato mantenuto.</translation>
    </message>
    <message>
        <source>%1 files were not cleaned: their existing outputs were kept.</source>
        <translation>%1 file non sono stati puliti: i loro output esistenti sono stati mantenuti.</translation>
    </message>
    <message>
        <source>1 file was not cleaned and is still in the list.</source>
        <translation>1 file non è stato pulito ed è ancora nell&apos;elenco.</translation>
    </message>
    <message>
        <source>%1 files were not cleaned and are still in the list.</source>
        <translation>%1 file non sono stati puliti e sono ancora nell&apos;elenco.</translation>
    </message>
    <message>
        <source>Stopping the check...</source>
        <translation>Interruzione del controllo…</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annullamento…</translation>
    </message>
    <message>
        <source>Pelaro cannot use a private folder for its work files: %1. Set TEMP to a folder of your own.</source>
        <translation>Pelaro non può usare una cartella privata per i suoi file di lavoro: %1. Imposta TEMP su una cartella tua.</translation>
    </message>
    <message>
        <source>the output folder cannot be written to (%1)</source>
        <translation>impossibile scrivere nella cartella di destinazione (%1)</translation>
    </message>
    <message>
        <source>The original was replaced by something else during the run</source>
        <translation>L&apos;originale è stato sostituito da qualcos&apos;altro durante l&apos;esecuzione</translation>
    </message>
    <message>
        <source>The cleaned copy could not be given the original&apos;s permissions (%1)</source>
        <translation>Impossibile dare alla copia pulita i permessi dell&apos;originale (%1)</translation>
    </message>
    <message>
        <source>Checking the files cleaned before the cancel...</source>
        <translation>Controllo dei file puliti prima dell&apos;annullamento…</translation>
    </message>
    <message>
        <source>Counting tags...</source>
        <translation>Conteggio dei tag…</translation>
    </message>
    <message>
        <source>The file changed while it was being cleaned</source>
        <translation>Il file è cambiato mentre veniva pulito</translation>
    </message>
    <message>
        <source>The private folder the cleaned copy was written into was replaced during the run (%1); the copy was not used</source>
        <translation>La cartella privata in cui è stata scritta la copia pulita è stata sostituita durante l’esecuzione (%1); la copia non è stata usata</translation>
    </message>
    <message>
        <source>The file could not be read safely in a folder other users may change (%1)</source>
        <translation>Il file non è stato letto in modo sicuro in una cartella che altri utenti possono modificare (%1)</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annullato.</translation>
    </message>
    <message>
        <source>ExifTool %1 at %2 is too old to be run safely: versions before 12.24 run code hidden in crafted images, and versions before 12.38 run commands hidden in file names. Put ExifTool 12.38 or newer (the Windows executable from exiftool.org, with its exiftool_files folder) beside Pelaro in its place.</source>
        <translation>ExifTool %1 in %2 è troppo vecchio per essere eseguito in sicurezza: le versioni precedenti alla 12.24 eseguono codice nascosto in immagini create ad arte, e quelle precedenti alla 12.38 eseguono comandi nascosti nei nomi dei file. Metti al suo posto ExifTool 12.38 o successivo (l’eseguibile per Windows di exiftool.org, con la sua cartella exiftool_files) accanto a Pelaro.</translation>
    </message>
    <message>
        <source>Side files...</source>
        <translation>File collegati...</translation>
    </message>
    <message>
        <source>The side file could not be cleaned: %1</source>
        <translation>Impossibile pulire il file collegato: %1</translation>
    </message>
</context>
<context>
    <name>ConsoleRunner</name>
    <message>
        <source>ExifTool was not found. Pelaro looked for %1 in its own folder (%2) and on the PATH. Install it (on Debian and Ubuntu: apt-get install libimage-exiftool-perl) or put %1 beside Pelaro.</source>
        <translation>ExifTool non trovato. Pelaro ha cercato %1 nella propria cartella (%2) e nel PATH. Installalo (su Debian e Ubuntu: apt-get install libimage-exiftool-perl) o metti %1 accanto a Pelaro.</translation>
    </message>
    <message>
        <source>ExifTool was not found. Pelaro looked for %1 in its own folder (%2) and on the PATH. Put %1 (the Windows executable from exiftool.org, with its exiftool_files folder) beside Pelaro.</source>
        <translation>ExifTool non è stato trovato. Pelaro ha cercato %1 nella propria cartella (%2) e nel PATH. Metti %1 (l’eseguibile per Windows di exiftool.org, con la sua cartella exiftool_files) accanto a Pelaro.</translation>
    </message>
</context>
<context>
    <name>ErrorInfo</name>
    <message>
        <source>Out of memory</source>
        <translation>Memoria esaurita</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Indice fuori dall&apos;intervallo</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Errore interno</translation>
    </message>
</context>
<context>
    <name>ExecutePage</name>
    <message>
        <source>Processing images, please wait...</source>
        <translation>Elaborazione delle immagini, attendere…</translation>
    </message>
    <message>
        <source>%1 of 1 file</source>
        <translation>%1 di 1 file</translation>
    </message>
    <message>
        <source>%1 of %2 files</source>
        <translation>%1 di %2 file</translation>
    </message>
    <message>
        <source>A few seconds left</source>
        <translation>Ancora pochi secondi</translation>
    </message>
    <message>
        <source>About %1 left</source>
        <translation>Tempo rimanente: circa %1</translation>
    </message>
</context>
<context>
    <name>ExifToolCommand</name>
    <message>
        <source>Not sent to ExifTool: argument %1 holds a line break.</source>
        <translation>Non inviato a ExifTool: l&apos;argomento %1 contiene un a capo.</translation>
    </message>
    <message>
        <source>Not sent to ExifTool: argument %1 (%2) would change how the commands are separated.</source>
        <translation>Non inviato a ExifTool: l&apos;argomento %1 (%2) cambierebbe il modo in cui i comandi sono separati.</translation>
    </message>
</context>
<context>
    <name>ExifToolErrors</name>
    <message>
        <source>a temporary file of an earlier, interrupted run is in the way</source>
        <translation>un file temporaneo di un&apos;esecuzione precedente interrotta impedisce l&apos;operazione</translation>
    </message>
    <message>
        <source>a file of the output&apos;s name is in the way</source>
        <translation>un file con il nome dell&apos;output impedisce l&apos;operazione</translation>
    </message>
    <message>
        <source>the cleaned copy could not be written (is the disk full?)</source>
        <translation>impossibile scrivere la copia pulita (il disco è pieno?)</translation>
    </message>
    <message>
        <source>the output folder cannot be written to</source>
        <translation>impossibile scrivere nella cartella di output</translation>
    </message>
    <message>
        <source>the cleaned copy could not replace the original</source>
        <translation>la copia pulita non ha potuto sostituire l&apos;originale</translation>
    </message>
    <message>
        <source>the file could not be opened (was it moved or deleted?)</source>
        <translation>impossibile aprire il file (è stato spostato o eliminato?)</translation>
    </message>
    <message>
        <source>ExifTool cannot write this kind of file</source>
        <translation>ExifTool non può scrivere questo tipo di file</translation>
    </message>
    <message>
        <source>the file is damaged or is not an image ExifTool can read</source>
        <translation>il file è danneggiato o non è un&apos;immagine che ExifTool può leggere</translation>
    </message>
    <message>
        <source>%1 (ExifTool: %2)</source>
        <translation>%1 (ExifTool: %2)</translation>
    </message>
    <message>
        <source>ExifTool reported an error</source>
        <translation>ExifTool ha segnalato un errore</translation>
    </message>
    <message>
        <source>ExifTool reported: %1</source>
        <translation>ExifTool ha segnalato: %1</translation>
    </message>
    <message>
        <source>the file is in use by another program, which lets no other program read it</source>
        <translation>il file è in uso da parte di un altro programma, che non ne consente la lettura ad altri programmi</translation>
    </message>
</context>
<context>
    <name>ExifToolPool</name>
    <message>
        <source>Cancelled before it was handed to ExifTool.</source>
        <translation>Annullato prima di essere passato a ExifTool.</translation>
    </message>
</context>
<context>
    <name>ExifToolProcess</name>
    <message>
        <source> while working on %1 (file %2 of %3)</source>
        <translation> durante l&apos;elaborazione di %1 (file %2 di %3)</translation>
    </message>
    <message>
        <source>Could not start ExifTool (%1): %2</source>
        <translation>Impossibile avviare ExifTool (%1): %2</translation>
    </message>
    <message>
        <source>ExifTool (%1) ended with exit code %2 before the command was done%3.</source>
        <translation>ExifTool (%1) è terminato con codice di uscita %2 prima di completare il comando%3.</translation>
    </message>
    <message>
        <source>ExifTool (%1) ended abnormally%2: %3</source>
        <translation>ExifTool (%1) è terminato in modo anomalo%2: %3</translation>
    </message>
    <message>
        <source>ExifTool (%1) made no progress for %2 s%3 and was stopped.</source>
        <translation>ExifTool (%1) non ha fatto progressi per %2 s%3 ed è stato fermato.</translation>
    </message>
    <message>
        <source>ExifTool (%1) was stopped before the command was done%2, because it was shut down.</source>
        <translation>ExifTool (%1) è stato fermato prima di completare il comando%2, perché era in fase di chiusura.</translation>
    </message>
</context>
<context>
    <name>FileAdding</name>
    <message>
        <source>Supported image types (%1);;All files (*.*)</source>
        <translation>Tipi di immagine supportati (%1);;Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>Select A Directory</source>
        <translation>Seleziona una cartella</translation>
    </message>
</context>
<context>
    <name>FileOps</name>
    <message>
        <source>Windows error %1</source>
        <translation>Errore di Windows %1</translation>
    </message>
    <message>
        <source>the copy is incomplete</source>
        <translation>la copia è incompleta</translation>
    </message>
    <message>
        <source>no folder given</source>
        <translation>nessuna cartella indicata</translation>
    </message>
    <message>
        <source>cannot create %1</source>
        <translation>impossibile creare %1</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>impossibile creare %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a folder (it may be a link somebody planted)</source>
        <translation>%1 non è una cartella (potrebbe essere un collegamento messo lì da qualcuno)</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 appartiene a un altro utente</translation>
    </message>
    <message>
        <source>cannot close %1 to other users: %2</source>
        <translation>impossibile negare l&apos;accesso a %1 agli altri utenti: %2</translation>
    </message>
    <message>
        <source>cannot set the permissions</source>
        <translation>impossibile impostare i permessi</translation>
    </message>
    <message>
        <source>it is no regular file (it may be a link put there)</source>
        <translation>non è un file normale (potrebbe essere un collegamento messo lì)</translation>
    </message>
    <message>
        <source>the file changed while it was read</source>
        <translation>il file è cambiato durante la lettura</translation>
    </message>
</context>
<context>
    <name>FilesPage</name>
    <message>
        <source>Add &amp;Images</source>
        <translation>Aggiungi i&amp;mmagini</translation>
    </message>
    <message>
        <source>Add from &amp;Folder</source>
        <translation>Aggiungi ca&amp;rtella</translation>
    </message>
    <message>
        <source>Doubleclick an image to view metadata</source>
        <translation>Doppio clic su un&apos;immagine per vederne i metadati</translation>
    </message>
    <message>
        <source>0 images</source>
        <translation>0 immagini</translation>
    </message>
    <message>
        <source>%1 images</source>
        <translation>%1 immagini</translation>
    </message>
    <message>
        <source>Error adding file...</source>
        <translation>Errore durante l&apos;aggiunta del file…</translation>
    </message>
    <message>
        <source>Error adding files: Error%1 (%2)</source>
        <translation>Errore durante l&apos;aggiunta dei file: errore %1 (%2)</translation>
    </message>
    <message>
        <source>Select a folder with images to add:</source>
        <translation>Seleziona una cartella con le immagini da aggiungere:</translation>
    </message>
    <message>
        <source>Adding files...</source>
        <translation>Aggiunta dei file…</translation>
    </message>
    <message>
        <source>%1 image</source>
        <translation>%1 immagine</translation>
    </message>
    <message>
        <source>1 tag</source>
        <translation>1 tag</translation>
    </message>
    <message>
        <source>%1 tags</source>
        <translation>%1 tag</translation>
    </message>
    <message>
        <source>not an image ExifTool can read</source>
        <translation>non è un&apos;immagine leggibile da ExifTool</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>tag count, then the note on a dated name</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>the file name holds a date</source>
        <translation>il nome del file contiene una data</translation>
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
        <translation>Finito.</translation>
    </message>
    <message>
        <source>Open log file...</source>
        <translation>Apri il file di registro…</translation>
    </message>
    <message>
        <source>Show what is left...</source>
        <translation>Mostra ciò che rimane…</translation>
    </message>
    <message>
        <source>Click here to open the destination folder...</source>
        <translation>Fai clic qui per aprire la cartella di destinazione…</translation>
    </message>
    <message>
        <source>The cleaned images are no longer listed: Back starts a new batch.</source>
        <translation>Le immagini pulite non sono più nell&apos;elenco: «Indietro» inizia un nuovo gruppo.</translation>
    </message>
    <message>
        <source>Back returns to the list, which holds the images still to clean.</source>
        <translation>«Indietro» torna all&apos;elenco, che contiene le immagini ancora da pulire.</translation>
    </message>
</context>
<context>
    <name>FirstActivation</name>
    <message>
        <source>Because of a bug in Windows 7, your system is using a font set that is too large for your current DPI settings. This may cause Pelaro (and other applications) to look distorted. Although only a visual problem, I recommend you to fix this problem, and will now open a page with help!</source>
        <translation>A causa di un bug di Windows 7, il sistema usa un set di caratteri troppo grande per le impostazioni DPI attuali. Pelaro (e altre applicazioni) potrebbero apparire deformate. Anche se si tratta solo di un problema visivo, ti consiglio di correggerlo: ora verrà aperta una pagina di aiuto.</translation>
    </message>
    <message>
        <source>Important Information</source>
        <translation>Informazione importante</translation>
    </message>
    <message>
        <source>Adding files...</source>
        <translation>Aggiunta dei file…</translation>
    </message>
    <message>
        <source>No files to process...</source>
        <translation>Nessun file da elaborare…</translation>
    </message>
    <message>
        <source>No files to process in %1</source>
        <translation>Nessun file da elaborare in %1</translation>
    </message>
    <message>
        <source>The stored options do not allow a run: %1</source>
        <translation>Le opzioni salvate non consentono un&apos;esecuzione: %1</translation>
    </message>
    <message>
        <source>The folder to clean does not exist: %1</source>
        <translation>La cartella da pulire non esiste: %1</translation>
    </message>
    <message>
        <source>Interrupted before anything was cleaned.</source>
        <translation>Interrotto prima di pulire qualsiasi cosa.</translation>
    </message>
    <message>
        <source>Pelaro cannot find these files or folders:

%1</source>
        <translation>Pelaro non trova questi file o cartelle:

%1</translation>
    </message>
</context>
<context>
    <name>HeldFolder</name>
    <message>
        <source>not a folder</source>
        <translation>non è una cartella</translation>
    </message>
    <message>
        <source>the folder belongs to another user, who could replace what Pelaro makes in it; choose a folder of your own</source>
        <translation>la cartella appartiene a un altro utente, che potrebbe sostituire ciò che Pelaro vi crea; scegliere una cartella propria</translation>
    </message>
    <message>
        <source>other users may rename what is in the folder (it is writable by others and not sticky); choose a folder of your own</source>
        <translation>altri utenti possono rinominare ciò che è nella cartella (è scrivibile da altri e non è «sticky»); scegliere una cartella propria</translation>
    </message>
    <message>
        <source>the folder made was replaced at once</source>
        <translation>la cartella creata è stata sostituita subito</translation>
    </message>
    <message>
        <source>it is no longer the folder Pelaro made</source>
        <translation>non è più la cartella creata da Pelaro</translation>
    </message>
    <message>
        <source>it was replaced by a link or a file</source>
        <translation>è stata sostituita da un collegamento o da un file</translation>
    </message>
    <message>
        <source>it was replaced by another folder</source>
        <translation>è stata sostituita da un’altra cartella</translation>
    </message>
    <message>
        <source>its owner or access was changed</source>
        <translation>il proprietario o i permessi sono stati cambiati</translation>
    </message>
</context>
<context>
    <name>ImageFiles</name>
    <message>
        <source>1 file left out that is a cleaned copy of another image there</source>
        <translation>1 file escluso perché è una copia pulita di un&apos;altra immagine della stessa cartella</translation>
    </message>
    <message>
        <source>%1 files left out that are cleaned copies of other images there</source>
        <translation>%1 file esclusi perché sono copie pulite di altre immagini della stessa cartella</translation>
    </message>
    <message>
        <source>1 link left out, as a link in a folder may lead anywhere</source>
        <translation>1 collegamento escluso, perché un collegamento in una cartella può portare ovunque</translation>
    </message>
    <message>
        <source>%1 links left out, as a link in a folder may lead anywhere</source>
        <translation>%1 collegamenti esclusi, perché un collegamento in una cartella può portare ovunque</translation>
    </message>
</context>
<context>
    <name>InputPins</name>
    <message>
        <source>there is no private work folder</source>
        <translation>non c’è una cartella di lavoro privata</translation>
    </message>
</context>
<context>
    <name>MetadataPage</name>
    <message>
        <source>&amp;All supported</source>
        <translation>&amp;Tutti quelli supportati</translation>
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
        <translation>I&amp;PTC</translation>
    </message>
    <message>
        <source>ICC &amp;Profile</source>
        <translation>P&amp;rofilo ICC</translation>
    </message>
    <message>
        <source>P&amp;S Tag &amp;&amp; Thumb</source>
        <translation>Tag P&amp;S &amp;&amp; miniatura</translation>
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
        <translation>Tutti gli a&amp;ltri</translation>
    </message>
    <message>
        <source>Disclaimer: This program can not guarantee full support for all above tags in image formats other than JPEG. RAW images are especially complicated. You should check the produced images to make sure that undesired metadata has been removed. See the manual for more information.</source>
        <translation>Avvertenza: questo programma non può garantire il pieno supporto di tutti i tag indicati sopra nei formati di immagine diversi da JPEG. Le immagini RAW sono particolarmente complesse. Controlla le immagini prodotte per assicurarti che i metadati indesiderati siano stati rimossi. Per maggiori informazioni consulta il manuale.</translation>
    </message>
    <message>
        <source>Metadata to remove:</source>
        <translation>Metadati da rimuovere:</translation>
    </message>
    <message>
        <source>Tiff IFD&amp;0</source>
        <translation>Tiff IFD&amp;0</translation>
    </message>
    <message>
        <source>Choose at least one kind of metadata to remove.</source>
        <translation>Scegli almeno un tipo di metadati da rimuovere.</translation>
    </message>
</context>
<context>
    <name>MetadataViewer</name>
    <message>
        <source>There was an error reading the file...

%1</source>
        <translation>Si è verificato un errore durante la lettura del file…

%1</translation>
    </message>
    <message>
        <source>There was an error reading the file...

%1: %2</source>
        <translation>Si è verificato un errore durante la lettura del file…

%1: %2</translation>
    </message>
    <message>
        <source>Changed since this run cleaned it: what follows is not the file the run wrote.</source>
        <translation>Modificato dopo che questa esecuzione lo ha pulito: quanto segue non è il file scritto dall’esecuzione.</translation>
    </message>
</context>
<context>
    <name>OutputPage</name>
    <message>
        <source>&amp;Overwrite original</source>
        <translation>&amp;Sovrascrivi l&apos;originale</translation>
    </message>
    <message>
        <source>Save cleaned images in this fol&amp;der:</source>
        <translation>Salva le immagini pulite in questa car&amp;tella:</translation>
    </message>
    <message>
        <source>Add &amp;prefix:</source>
        <translation>Aggiungi &amp;prefisso:</translation>
    </message>
    <message>
        <source>Add s&amp;uffix:</source>
        <translation>Aggiungi s&amp;uffisso:</translation>
    </message>
    <message>
        <source>C&amp;reate Folder</source>
        <translation>C&amp;rea cartella</translation>
    </message>
    <message>
        <source>Output Mode:</source>
        <translation>Modalità di output:</translation>
    </message>
    <message>
        <source>Select output folder:</source>
        <translation>Seleziona la cartella di output:</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>La cartella %1 non esiste.</translation>
    </message>
    <message>
        <source>The prefix %1; it must be a plain part of a file name.</source>
        <translation>Il prefisso %1; deve essere una semplice parte di un nome di file.</translation>
    </message>
    <message>
        <source>The suffix %1; it must be a plain part of a file name.</source>
        <translation>Il suffisso %1; deve essere una semplice parte di un nome di file.</translation>
    </message>
    <message>
        <source>Keep the original names</source>
        <translation>Mantieni i nomi originali</translation>
    </message>
    <message>
        <source>Numbered: photo-0001, photo-0002 ...</source>
        <translation>Numerati: photo-0001, photo-0002...</translation>
    </message>
    <message>
        <source>Random names</source>
        <translation>Nomi casuali</translation>
    </message>
    <message>
        <source>Output na&amp;mes:</source>
        <translation>&amp;Nomi dei file:</translation>
    </message>
    <message>
        <source>Only cleaned copies get new names: the originals keep theirs.</source>
        <translation>Solo le copie pulite ricevono nuovi nomi: gli originali mantengono i loro.</translation>
    </message>
    <message>
        <source>Keep them as they are</source>
        <translation>Lasciarli come sono</translation>
    </message>
    <message>
        <source>Clean them too</source>
        <translation>Pulirli anche loro</translation>
    </message>
    <message>
        <source>Leave them out</source>
        <translation>Ometterli</translation>
    </message>
    <message>
        <source>Files beside a photo with its name (.xmp, .aae, .thm, .srt, .c2pa) carry its data too.</source>
        <translation>I file accanto a una foto con il suo nome (.xmp, .aae, .thm, .srt, .c2pa) ne contengono anch’essi i dati.</translation>
    </message>
    <message>
        <source>Side &amp;files:</source>
        <translation>&amp;File collegati:</translation>
    </message>
</context>
<context>
    <name>ProblemFiles</name>
    <message>
        <source>the folder %1 does not exist and cannot be created</source>
        <translation>la cartella %1 non esiste e non può essere creata</translation>
    </message>
    <message>
        <source>%1 is taken in %2</source>
        <translation>%1 è già occupato in %2</translation>
    </message>
    <message>
        <source>The failed file could not be moved away (%1)</source>
        <translation>Impossibile spostare altrove il file non riuscito (%1)</translation>
    </message>
    <message>
        <source>1 problem file was moved to recycle bin.</source>
        <translation>1 file problematico è stato spostato nel cestino.</translation>
    </message>
    <message>
        <source>%1 problem files were moved to recycle bin.</source>
        <translation>%1 file problematici sono stati spostati nel cestino.</translation>
    </message>
    <message>
        <source>1 problem file was moved to the folder %1.</source>
        <translation>1 file problematico è stato spostato nella cartella %1.</translation>
    </message>
    <message>
        <source>1 problem file was moved to the trash.</source>
        <translation>1 file problematico è stato spostato nel cestino.</translation>
    </message>
    <message>
        <source>%1 problem files were moved to the folder %2.</source>
        <translation>%1 file problematici sono stati spostati nella cartella %2.</translation>
    </message>
    <message>
        <source>%1 problem files were moved to the trash.</source>
        <translation>%1 file problematici sono stati spostati nel cestino.</translation>
    </message>
</context>
<context>
    <name>ProblemReport</name>
    <message>
        <source>Files that could not be cleaned:</source>
        <translation>File che non è stato possibile pulire:</translation>
    </message>
    <message>
        <source>Files that were left out:</source>
        <translation>File tralasciati:</translation>
    </message>
    <message>
        <source>The log of the run:
</source>
        <translation>Il registro dell&apos;esecuzione:
</translation>
    </message>
    <message>
        <source>(There is no log: the last run reported no problems.)
</source>
        <translation>(Non c&apos;è alcun registro: l&apos;ultima esecuzione non ha segnalato problemi.)
</translation>
    </message>
</context>
<context>
    <name>RawFiles</name>
    <message>
        <source>1 file is a camera RAW file</source>
        <translation>1 file è un file RAW di una fotocamera</translation>
    </message>
    <message>
        <source>%1 files are camera RAW files</source>
        <translation>%1 file sono file RAW di una fotocamera</translation>
    </message>
    <message>
        <source>: removing all metadata or Exif (with the maker notes) can leave RAW files other than DNG unreadable by raw converters, as ExifTool&apos;s documentation warns. Clean copies and keep the originals.</source>
        <translation>: rimuovere tutti i metadati o Exif (con le note del produttore) può rendere i file RAW diversi da DNG illeggibili per i programmi di sviluppo RAW, come avverte la documentazione di ExifTool. Pulisci delle copie e conserva gli originali.</translation>
    </message>
</context>
<context>
    <name>ReadyPage</name>
    <message>
        <source>Ready to start</source>
        <translation>Pronto per iniziare</translation>
    </message>
    <message>
        <source>The program has now collected enough information to begin processing the images.</source>
        <translation>Il programma ha raccolto tutte le informazioni necessarie per iniziare a elaborare le immagini.</translation>
    </message>
    <message>
        <source>Press &apos;start&apos; to begin!</source>
        <translation>Fai clic su «Avvia» per iniziare.</translation>
    </message>
    <message>
        <source>Skip this &amp;page in the future.</source>
        <translation>&amp;Salta questa pagina in futuro.</translation>
    </message>
</context>
<context>
    <name>ReadySummary</name>
    <message>
        <source>all metadata ExifTool supports</source>
        <translation>tutti i metadati supportati da ExifTool</translation>
    </message>
    <message>
        <source>Exif</source>
        <translation>Exif</translation>
    </message>
    <message>
        <source>PS Tag &amp; Thumb</source>
        <translation>Tag PS e miniatura</translation>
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
        <translation>Tutti gli altri</translation>
    </message>
    <message>
        <source>Exif Thumb</source>
        <translation>Miniatura Exif</translation>
    </message>
    <message>
        <source>XMP</source>
        <translation>XMP</translation>
    </message>
    <message>
        <source>ICC Profile</source>
        <translation>Profilo ICC</translation>
    </message>
    <message>
        <source>1 image will be cleaned.</source>
        <translation>Verrà pulita 1 immagine.</translation>
    </message>
    <message>
        <source>%1 images will be cleaned.</source>
        <translation>Verranno pulite %1 immagini.</translation>
    </message>
    <message>
        <source>The originals will be replaced by their cleaned versions; the metadata removed from them cannot be brought back.</source>
        <translation>Gli originali verranno sostituiti dalle loro versioni pulite; i metadati rimossi non potranno essere recuperati.</translation>
    </message>
    <message>
        <source>The cleaned copies go to the folder %1; the originals stay as they are.</source>
        <translation>Le copie pulite vanno nella cartella %1; gli originali restano come sono.</translation>
    </message>
    <message>
        <source>The cleaned copies are saved beside the originals with the prefix &quot;%1&quot;; the originals stay as they are.</source>
        <translation>Le copie pulite vengono salvate accanto agli originali con il prefisso «%1»; gli originali restano come sono.</translation>
    </message>
    <message>
        <source>The cleaned copies are saved beside the originals with the suffix &quot;%1&quot;; the originals stay as they are.</source>
        <translation>Le copie pulite vengono salvate accanto agli originali con il suffisso «%1»; gli originali restano come sono.</translation>
    </message>
    <message>
        <source>The cleaned files get the file date you set.</source>
        <translation>I file puliti ricevono la data del file che hai impostato.</translation>
    </message>
    <message>
        <source>The cleaned files get random file dates.</source>
        <translation>I file puliti ricevono date del file casuali.</translation>
    </message>
    <message>
        <source>Originals that cannot be cleaned are moved to the recycle bin.</source>
        <translation>Gli originali che non possono essere puliti vengono spostati nel cestino.</translation>
    </message>
    <message>
        <source>Originals that cannot be cleaned are moved to %1.</source>
        <translation>Gli originali che non possono essere puliti vengono spostati in %1.</translation>
    </message>
    <message>
        <source>Tiff IFD0</source>
        <translation>Tiff IFD0</translation>
    </message>
    <message>
        <source>Originals that cannot be cleaned are moved to the trash.</source>
        <translation>Gli originali che non possono essere puliti vengono spostati nel cestino.</translation>
    </message>
    <message>
        <source>To be removed: %1.</source>
        <translation>Da rimuovere: %1.</translation>
    </message>
    <message>
        <source>The cleaned files get the file date %1.</source>
        <translation>I file ripuliti ricevono la data del file %1.</translation>
    </message>
    <message>
        <source>The copies are numbered in the order of the list: photo-0001, photo-0002 ...</source>
        <translation>Le copie sono numerate nell&apos;ordine dell&apos;elenco: photo-0001, photo-0002...</translation>
    </message>
    <message>
        <source>Each copy gets a random name.</source>
        <translation>Ogni copia riceve un nome casuale.</translation>
    </message>
    <message>
        <source>The images&apos; XMP, THM and SRT side files are cleaned with them; AAE and C2PA are not rewritten.</source>
        <translation>I file collegati XMP, THM e SRT delle immagini vengono puliti insieme a esse; AAE e C2PA non vengono riscritti.</translation>
    </message>
    <message>
        <source>No side file is written beside the copies.</source>
        <translation>Nessun file collegato viene scritto accanto alle copie.</translation>
    </message>
</context>
<context>
    <name>ResetDate</name>
    <message>
        <source>The date and time the cleaned files get (1980 to 2100):</source>
        <translation>La data e l&apos;ora che riceveranno i file puliti (dal 1980 al 2100):</translation>
    </message>
    <message>
        <source>Set Date and Time</source>
        <translation>Imposta data e ora</translation>
    </message>
</context>
<context>
    <name>ResultList</name>
    <message>
        <source>This run: %1</source>
        <translation>Questa esecuzione: %1</translation>
    </message>
    <message>
        <source>The check found nothing identifying.</source>
        <translation>Il controllo non ha trovato nulla di identificativo.</translation>
    </message>
    <message>
        <source>%1 → %2 tags</source>
        <translation>%1 → %2 tag</translation>
    </message>
    <message>
        <source>tags before: %1</source>
        <translation>tag prima: %1</translation>
    </message>
    <message>
        <source>tags left: %1</source>
        <translation>tag rimasti: %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>%1 cannot be read</source>
        <translation>impossibile leggere %1</translation>
    </message>
    <message>
        <source>the settings in %1 cannot be written</source>
        <translation>impossibile scrivere le impostazioni in %1</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 è di sola lettura</translation>
    </message>
    <message>
        <source>no private folder could be made in the user&apos;s cache folder</source>
        <translation>impossibile creare una cartella privata nella cartella della cache dell&apos;utente</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 non è un file normale</translation>
    </message>
    <message>
        <source>the settings store is not a regular file</source>
        <translation>l&apos;archivio delle impostazioni non è un file normale</translation>
    </message>
    <message>
        <source>%1 is larger than %2 KB, far more than Pelaro&apos;s settings take; it was not read, and the default settings are used.</source>
        <translation>%1 è più grande di %2 KB, molto più di quanto occupino le impostazioni di Pelaro; non è stato letto e si usano le impostazioni predefinite.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 KB, far more than Pelaro&apos;s settings take; it is left as it is.</source>
        <translation>%1 è più grande di %2 KB, molto più di quanto occupino le impostazioni di Pelaro; viene lasciato com’è.</translation>
    </message>
</context>
<context>
    <name>StagingFolders</name>
    <message>
        <source>no private folder could be made</source>
        <translation>impossibile creare una cartella privata</translation>
    </message>
    <message>
        <source>%1 cannot be made: %2</source>
        <translation>impossibile creare %1: %2</translation>
    </message>
    <message>
        <source>the lock cannot be taken</source>
        <translation>impossibile acquisire il blocco</translation>
    </message>
    <message>
        <source>the output folder was moved or replaced during the run</source>
        <translation>la cartella di destinazione è stata spostata o sostituita durante l’esecuzione</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>la cartella è di sola lettura</translation>
    </message>
</context>
<context>
    <name>TextViewer</name>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Trova:</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Successivo</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>Salva co&amp;me…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva come</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>File di testo (*.txt);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>The text could not be saved to %1: %2</source>
        <translation>Impossibile salvare il testo in %1: %2</translation>
    </message>
    <message>
        <source>no match</source>
        <translation>nessuna corrispondenza</translation>
    </message>
    <message>
        <source>(binary data, %1 bytes)</source>
        <translation>(dati binari, %1 byte)</translation>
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
        <translation>Exif è il formato di metadati standard usato dalle fotocamere digitali per memorizzare informazioni sull&apos;immagine, sul luogo, sulle impostazioni della fotocamera e così via. Si trova nelle immagini JPG, TIFF, PNG, MIFF e HDP, oltre che in molte immagini RAW basate su TIFF.</translation>
    </message>
    <message>
        <source>Exif GPS</source>
        <translation>Exif GPS</translation>
    </message>
    <message>
        <source>GeoLocation data is used to store information about the location where the photo was taken. The GPS tags are part of the EXIF standard, and are stored in a separate section within the EXIF information.</source>
        <translation>I dati di geolocalizzazione memorizzano informazioni sul luogo in cui è stata scattata la foto. I tag GPS fanno parte dello standard EXIF e sono memorizzati in una sezione a sé all&apos;interno delle informazioni EXIF.</translation>
    </message>
    <message>
        <source>Exif thumbnail image</source>
        <translation>Miniatura Exif</translation>
    </message>
    <message>
        <source>A thumbnail is a small representation of the image that can be used to quickly display a preview of the image.</source>
        <translation>Una miniatura è una versione ridotta dell&apos;immagine che serve a mostrarne rapidamente un&apos;anteprima.</translation>
    </message>
    <message>
        <source>ICC Color Profile</source>
        <translation>Profilo colore ICC</translation>
    </message>
    <message>
        <source>ICC profile information is used in many different file types including JPEG, TIFF, PDF, Photoshop, PNG, MIFF, PICT and some RAW formats. Removing this tag may change the color appearance of the image.</source>
        <translation>Le informazioni del profilo ICC sono usate in molti tipi di file, tra cui JPEG, TIFF, PDF, Photoshop, PNG, MIFF, PICT e alcuni formati RAW. Rimuovere questo tag può cambiare la resa dei colori dell&apos;immagine.</translation>
    </message>
    <message>
        <source>XMP</source>
        <translation>XMP</translation>
    </message>
    <message>
        <source>XMP is a metadata format which is being pushed by Adobe. Information in this format can be embedded in many different image file types including JPG, JP2, TIFF, GIF, EPS, PDF, PSD, DNG, PNG, DJVU and MIFF, as well as videos and audio formats.</source>
        <translation>XMP è un formato di metadati promosso da Adobe. Le informazioni in questo formato possono essere incorporate in molti tipi di file immagine, tra cui JPG, JP2, TIFF, GIF, EPS, PDF, PSD, DNG, PNG, DJVU e MIFF, oltre che in formati video e audio.</translation>
    </message>
    <message>
        <source>IPTC</source>
        <translation>IPTC</translation>
    </message>
    <message>
        <source>This is an older meta information format that is slowly being phased out in favor of XMP. IPTC information may be embedded in JPG, TIFF, PNG, MIFF, PS, PDF, PSD and DNG images.</source>
        <translation>È un formato di metadati più vecchio che viene lentamente abbandonato a favore di XMP. Le informazioni IPTC possono essere incorporate nelle immagini JPG, TIFF, PNG, MIFF, PS, PDF, PSD e DNG.</translation>
    </message>
    <message>
        <source>All other supported</source>
        <translation>Tutti gli altri supportati</translation>
    </message>
    <message>
        <source>This includes the Jpeg Comment, AFCP, CanonVRD, FotoStation, PhotoMechanic, MIE, Ducky and MakerNotes.</source>
        <translation>Comprende il commento JPEG, AFCP, CanonVRD, FotoStation, PhotoMechanic, MIE, Ducky e MakerNotes.</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Prefisso</translation>
    </message>
    <message>
        <source>The prefix text is added IN FRONT of the current filename, in order to create a new image file.</source>
        <translation>Il testo del prefisso viene aggiunto PRIMA del nome del file attuale, per creare un nuovo file immagine.</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Suffisso</translation>
    </message>
    <message>
        <source>The suffix text is added AFTER of the current filename, in order to create a new image file.</source>
        <translation>Il testo del suffisso viene aggiunto DOPO il nome del file attuale, per creare un nuovo file immagine.</translation>
    </message>
    <message>
        <source>Photoshop Tag &amp; Thumbnail</source>
        <translation>Tag e miniatura di Photoshop</translation>
    </message>
    <message>
        <source>Photoshop tags are found in PSD files, as well as inside embedded Photoshop information in many other file types (JPEG, TIFF, PDF, PNG to name a few). Removing this tag will also remove the IPTC tag.</source>
        <translation>I tag di Photoshop si trovano nei file PSD e nelle informazioni di Photoshop incorporate in molti altri tipi di file (JPEG, TIFF, PDF, PNG, per citarne alcuni). Rimuovendo questo tag viene rimosso anche il tag IPTC.</translation>
    </message>
    <message>
        <source>Remove all supported tags</source>
        <translation>Rimuovi tutti i tag supportati</translation>
    </message>
    <message>
        <source>Use this option to make sure that you remove as much metadata information as possible! There is one exception: The Adobe APP14 is not removed because doing so may change the image apperance.</source>
        <translation>Usa questa opzione per rimuovere quanti più metadati possibile. C&apos;è un&apos;eccezione: Adobe APP14 non viene rimosso, perché farlo potrebbe cambiare l&apos;aspetto dell&apos;immagine.</translation>
    </message>
    <message>
        <source>Obfuscate file dates</source>
        <translation>Offusca le date dei file</translation>
    </message>
    <message>
        <source>The date of the image file can potentially reveal information about when the image was taken and/or modified. This option will set the file&apos;s Created, Modified and Accessed dates to a new date (defaults: 1980-2010 for random dates and 1980-01-01 00:00:00 for the specific date). Please note that dates may change when the file is later altered, move, copied etc.</source>
        <translation>La data del file immagine può rivelare quando l&apos;immagine è stata scattata o modificata. Questa opzione imposta le date di creazione, modifica e accesso del file su una nuova data (predefinite: 1980-2010 per le date casuali e 1980-01-01 00:00:00 per la data specifica). Nota che le date possono cambiare se in seguito il file viene modificato, spostato, copiato e così via.</translation>
    </message>
    <message>
        <source>Move erroneous files</source>
        <translation>Sposta i file con errori</translation>
    </message>
    <message>
        <source>If there was an error and the file could not be processed (as indicated by the logs), this allows you to move the original file to a folder or delete it. Note that if you choose to move the file to a folder, and another file with the same name already exists, the file will not be moved. Note: This does not apply to warnings, only errors. Files with warnings will still be processed, but may be visible in the logs.</source>
        <translation>Se si è verificato un errore e il file non è stato elaborato (come indicato nei registri), questa opzione consente di spostare il file originale in una cartella o di eliminarlo. Se scegli di spostare il file in una cartella in cui esiste già un file con lo stesso nome, il file non verrà spostato. Nota: questo riguarda solo gli errori, non gli avvisi. I file con avvisi vengono comunque elaborati, ma possono comparire nei registri.</translation>
    </message>
    <message>
        <source>GeoTIFF</source>
        <translation>GeoTIFF</translation>
    </message>
    <message>
        <source>GeoLocation data is used to store information about the location where the photo was taken. GeoTIFF is used by TIFF files or image formats based on the TIFF file format.</source>
        <translation>I dati di geolocalizzazione memorizzano informazioni sul luogo in cui è stata scattata la foto. GeoTIFF è usato dai file TIFF e dai formati di immagine basati su TIFF.</translation>
    </message>
    <message>
        <source>Adobe APP14</source>
        <translation>Adobe APP14</translation>
    </message>
    <message>
        <source>This tag is present in JPEG files and contains encoding information. If removed, the image apperance may be altered. Because of this it is not recommended to remove. It contains no personal information, but does indicate that an Adobe product has been used.</source>
        <translation>Questo tag è presente nei file JPEG e contiene informazioni di codifica. Se viene rimosso, l&apos;aspetto dell&apos;immagine potrebbe cambiare; per questo se ne sconsiglia la rimozione. Non contiene informazioni personali, ma indica che è stato usato un prodotto Adobe.</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>Aggiungi immagini</translation>
    </message>
    <message>
        <source>Add Images from Folder</source>
        <translation>Aggiungi immagini da una cartella</translation>
    </message>
    <message>
        <source>Same as above, but you choose a folder and the program will add all images found in this folder and its sub-folders.</source>
        <translation>Come sopra, ma scegli una cartella e il programma aggiunge tutte le immagini trovate in essa e nelle sue sottocartelle.</translation>
    </message>
    <message>
        <source>Keep image orientation</source>
        <translation>Mantieni l&apos;orientamento dell&apos;immagine</translation>
    </message>
    <message>
        <source>A photo taken with the camera turned is stored on its side, with a tag (Orientation) that tells viewers to turn it upright. Removing all metadata removes that tag too, and the photo then appears on its side. When this is ticked, the Orientation tag is written back into the cleaned file, and nothing else is kept.</source>
        <translation>Una foto scattata con la fotocamera ruotata viene salvata coricata, con un tag (Orientation) che indica ai visualizzatori di raddrizzarla. Rimuovendo tutti i metadati si rimuove anche quel tag, e la foto appare coricata. Se questa opzione è selezionata, il tag Orientation viene riscritto nel file pulito e non viene conservato nient&apos;altro.</translation>
    </message>
    <message>
        <source>Clear the file list</source>
        <translation>Svuota l&apos;elenco dei file</translation>
    </message>
    <message>
        <source>Remove selected files</source>
        <translation>Rimuovi i file selezionati</translation>
    </message>
    <message>
        <source>Browse for a folder to put the cleaned images in...</source>
        <translation>Scegli una cartella in cui mettere le immagini pulite…</translation>
    </message>
    <message>
        <source>Remove Tiff IFD0 data</source>
        <translation>Rimuovi i dati Tiff IFD0</translation>
    </message>
    <message>
        <source>Tiff images can contain information in the first data chunk (IFD0), separate from other tags. This applies to TIFF files as well as image types based on the TIFF file format: ARQ, ARW, CR2, DNG, ERF, EXIF, FFF, HDP, WDP, JXR, IIQ, MEF, MOS, NEF, NRW, ORF, ORI, PEF, RW2, RWL, SR2 &amp; SRW.</source>
        <translation>Le immagini Tiff possono contenere informazioni nel primo blocco di dati (IFD0), separate dagli altri tag. Questo vale per i file TIFF e per i tipi di immagine basati sul formato TIFF: ARQ, ARW, CR2, DNG, ERF, EXIF, FFF, HDP, WDP, JXR, IIQ, MEF, MOS, NEF, NRW, ORF, ORI, PEF, RW2, RWL, SR2 &amp; SRW.</translation>
    </message>
    <message>
        <source>Click here to add images, or drag and drop them onto the file list to the right.<byte value="xd"/>
<byte value="xd"/>
This program is primarily designed to work on JPEG images, but also works with other file formats, including: ARQ, ARW, CR2, CR3, CRW, CIFF, CS1, DCP, DNG, EPS, EPSF, FFF, FLIF, IND, INSP, ERF, HDP, HEIC, HEIF, WDP, JP2, JPX, JPEG, JXL, MEF, MIE, MOS, MPO, MRW, NEF, NRW, ORF, ORI, PEF, PS, PSB, RAF, RAW, RW2, RWL, SR2, SRW, THM, TIFF, VRD, X3F, WebP, AVIF, GIF &amp; APNG.<byte value="xd"/>
<byte value="xd"/>
Videos (MP4, MOV, M4V, 3GP &amp; 3G2) are cleaned of their metadata (GPS, dates, device, XMP), not re-encoded: the picture and sound stay exactly as they are.</source>
        <translation>Fai clic qui per aggiungere immagini, oppure trascinale nell&apos;elenco dei file a destra.<byte value="xd"/>
<byte value="xd"/>
Questo programma è pensato soprattutto per le immagini JPEG, ma funziona anche con altri formati di file, tra cui: ARQ, ARW, CR2, CR3, CRW, CIFF, CS1, DCP, DNG, EPS, EPSF, FFF, FLIF, IND, INSP, ERF, HDP, HEIC, HEIF, WDP, JP2, JPX, JPEG, JXL, MEF, MIE, MOS, MPO, MRW, NEF, NRW, ORF, ORI, PEF, PS, PSB, RAF, RAW, RW2, RWL, SR2, SRW, THM, TIFF, VRD, X3F, WebP, AVIF, GIF &amp; APNG.<byte value="xd"/>
<byte value="xd"/>
Dai video (MP4, MOV, M4V, 3GP &amp; 3G2) vengono rimossi i metadati (GPS, date, dispositivo, XMP) senza ricodificarli: immagine e audio restano esattamente come sono.</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>the recycle bin refused it</source>
        <translation>il cestino l&apos;ha rifiutato</translation>
    </message>
    <message>
        <source>no home folder to keep a trash in</source>
        <translation>nessuna cartella home in cui tenere un cestino</translation>
    </message>
    <message>
        <source>the trash folder %1 cannot be used</source>
        <translation>impossibile usare la cartella del cestino %1</translation>
    </message>
    <message>
        <source>no free name in the trash %1</source>
        <translation>nessun nome libero nel cestino %1</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <source>Welcome to Pelaro!</source>
        <translation>Benvenuto in Pelaro!</translation>
    </message>
    <message>
        <source>This program deletes metadata tags and thumbnails from inside image files. This helps to protect your online privacy, as well as saving disk space. Click &apos;next&apos; to begin.</source>
        <translation>Questo programma elimina i tag di metadati e le miniature contenuti nei file immagine. Ciò aiuta a proteggere la tua privacy online e fa anche risparmiare spazio su disco. Fai clic su «Avanti» per iniziare.</translation>
    </message>
    <message>
        <source>Homepage:</source>
        <translation>Sito web:</translation>
    </message>
</context>
<context>
    <name>WhatIsLeft</name>
    <message>
        <source>%1 tags in %2</source>
        <translation>%1 tag in %2</translation>
    </message>
    <message>
        <source>kept by your choice</source>
        <translation>mantenuto per tua scelta</translation>
    </message>
    <message>
        <source>could not be removed (%1)</source>
        <translation>impossibile rimuoverlo (%1)</translation>
    </message>
    <message>
        <source>an attribute the file system keeps beside the file, not image metadata</source>
        <translation>un attributo che il file system conserva accanto al file, non metadati dell&apos;immagine</translation>
    </message>
    <message>
        <source>part of the RAW format</source>
        <translation>parte del formato RAW</translation>
    </message>
    <message>
        <source>part of the TIFF structure</source>
        <translation>parte della struttura TIFF</translation>
    </message>
    <message>
        <source>ExifTool left it in the file although its category was ticked</source>
        <translation>ExifTool l&apos;ha lasciato nel file anche se la sua categoria era selezionata</translation>
    </message>
    <message>
        <source>1 file still holds identifying metadata.</source>
        <translation>1 file contiene ancora metadati identificativi.</translation>
    </message>
    <message>
        <source>%1 files still hold identifying metadata.</source>
        <translation>%1 file contengono ancora metadati identificativi.</translation>
    </message>
    <message>
        <source>All cleaned files are free of identifying metadata.</source>
        <translation>Nessun file pulito contiene metadati identificativi.</translation>
    </message>
    <message>
        <source>No file that could be checked holds identifying metadata.</source>
        <translation>Nessuno dei file controllabili contiene metadati identificativi.</translation>
    </message>
    <message>
        <source>1 file could not be checked.</source>
        <translation>Non è stato possibile controllare 1 file.</translation>
    </message>
    <message>
        <source>%1 files could not be checked.</source>
        <translation>Non è stato possibile controllare %1 file.</translation>
    </message>
    <message>
        <source>could not be checked: %1</source>
        <translation>impossibile controllarlo: %1</translation>
    </message>
    <message>
        <source>1 file holds nothing identifying.</source>
        <translation>1 file non contiene nulla di identificativo.</translation>
    </message>
    <message>
        <source>%1 files hold nothing identifying.</source>
        <translation>%1 file non contengono nulla di identificativo.</translation>
    </message>
    <message>
        <source>comment</source>
        <translation>commento</translation>
    </message>
    <message>
        <source>content credentials</source>
        <translation>credenziali del contenuto</translation>
    </message>
    <message>
        <source>date</source>
        <translation>data</translation>
    </message>
    <message>
        <source>device</source>
        <translation>dispositivo</translation>
    </message>
    <message>
        <source>download origin</source>
        <translation>origine del download</translation>
    </message>
    <message>
        <source>edit history</source>
        <translation>cronologia delle modifiche</translation>
    </message>
    <message>
        <source>embedded image</source>
        <translation>immagine incorporata</translation>
    </message>
    <message>
        <source>generator text</source>
        <translation>testo del programma generatore</translation>
    </message>
    <message>
        <source>identifier</source>
        <translation>identificatore</translation>
    </message>
    <message>
        <source>location</source>
        <translation>luogo</translation>
    </message>
    <message>
        <source>person</source>
        <translation>persona</translation>
    </message>
    <message>
        <source>trailing data</source>
        <translation>dati in coda</translation>
    </message>
    <message>
        <source>ExifTool cannot remove it from this kind of file</source>
        <translation>ExifTool non può rimuoverlo da questo tipo di file</translation>
    </message>
    <message>
        <source>ExifTool %1 or newer removes it</source>
        <translation>ExifTool %1 o successivo lo rimuove</translation>
    </message>
    <message>
        <source>ExifTool %1 or newer removes it; this is %2</source>
        <translation>ExifTool %1 o successivo lo rimuove; quella in uso è la %2</translation>
    </message>
    <message>
        <source>1 file keeps data you chose to keep.</source>
        <translation>1 file mantiene dati che hai scelto di mantenere.</translation>
    </message>
    <message>
        <source>%1 files keep data you chose to keep.</source>
        <translation>%1 file mantengono dati che hai scelto di mantenere.</translation>
    </message>
    <message>
        <source>1 file holds data that could not be removed.</source>
        <translation>1 file contiene dati che non è stato possibile rimuovere.</translation>
    </message>
    <message>
        <source>%1 files hold data that could not be removed.</source>
        <translation>%1 file contengono dati che non è stato possibile rimuovere.</translation>
    </message>
    <message>
        <source>The check was stopped before 1 file was read.</source>
        <translation>Il controllo è stato interrotto prima di leggere 1 file.</translation>
    </message>
    <message>
        <source>The check was stopped before %1 files were read.</source>
        <translation>Il controllo è stato interrotto prima di leggere %1 file.</translation>
    </message>
    <message>
        <source>part of the video&apos;s structure</source>
        <translation>parte della struttura del video</translation>
    </message>
    <message>
        <source>cleaning removes it</source>
        <translation>la pulizia lo rimuove</translation>
    </message>
    <message>
        <source>part of the Photoshop file&apos;s structure</source>
        <translation>parte della struttura del file Photoshop</translation>
    </message>
    <message>
        <source>ExifTool cannot remove a segment inside the image data</source>
        <translation>ExifTool non può rimuovere un segmento all&apos;interno dei dati dell&apos;immagine</translation>
    </message>
    <message>
        <source>metadata inside the image data</source>
        <translation>metadati all&apos;interno dei dati dell&apos;immagine</translation>
    </message>
    <message>
        <source>the file name holds a date</source>
        <translation>il nome del file contiene una data</translation>
    </message>
</context>
<context>
    <name>WhatIsLeftCheck</name>
    <message>
        <source>ExifTool gave no information about this file</source>
        <translation>ExifTool non ha fornito informazioni su questo file</translation>
    </message>
    <message>
        <source>ExifTool&apos;s answer could not be read (%1)</source>
        <translation>Impossibile leggere la risposta di ExifTool (%1)</translation>
    </message>
    <message>
        <source>ExifTool ended abnormally while reading this file</source>
        <translation>ExifTool è terminato in modo anomalo durante la lettura di questo file</translation>
    </message>
    <message>
        <source>ExifTool made no progress on this file for too long and was stopped</source>
        <translation>ExifTool non ha fatto progressi su questo file per troppo tempo ed è stato fermato</translation>
    </message>
    <message>
        <source>ExifTool could not be started (%1)</source>
        <translation>Impossibile avviare ExifTool (%1)</translation>
    </message>
    <message>
        <source>The check was not sent to ExifTool (%1)</source>
        <translation>Il controllo non è stato inviato a ExifTool (%1)</translation>
    </message>
    <message>
        <source>it is not a regular file (a FIFO, a device or a socket)</source>
        <translation>non è un file normale (una FIFO, un dispositivo o un socket)</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>The settings could not be saved (%1). The settings saved before are kept.</source>
        <translation>Impossibile salvare le impostazioni (%1). Restano valide le impostazioni salvate in precedenza.</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Avanti &gt;</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>&amp;Start &gt;</source>
        <translation>&amp;Avvia &gt;</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnulla</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Choose Image Files</source>
        <translation>Scegli i file immagine</translation>
    </message>
    <message>
        <source>Add the images you want to clean. When you are ready, click &apos;next&apos; to continue to the output page.</source>
        <translation>Aggiungi le immagini da pulire. Quando sei pronto, fai clic su «Avanti» per passare alla pagina di output.</translation>
    </message>
    <message>
        <source>Options (1/3)</source>
        <translation>Opzioni (1/3)</translation>
    </message>
    <message>
        <source>Decide where and how to save the cleaned files. Click &apos;next&apos; to continue to the second options page.</source>
        <translation>Decidi dove e come salvare i file puliti. Fai clic su «Avanti» per passare alla seconda pagina di opzioni.</translation>
    </message>
    <message>
        <source>Options (2/3)</source>
        <translation>Opzioni (2/3)</translation>
    </message>
    <message>
        <source>Decide which metadata tags you want to remove.</source>
        <translation>Decidi quali tag di metadati vuoi rimuovere.</translation>
    </message>
    <message>
        <source>Options (3/3)</source>
        <translation>Opzioni (3/3)</translation>
    </message>
    <message>
        <source>Set additional options and processing rules.</source>
        <translation>Imposta le opzioni aggiuntive e le regole di elaborazione.</translation>
    </message>
    <message>
        <source>Ready to Start</source>
        <translation>Pronto per iniziare</translation>
    </message>
    <message>
        <source>The wizard has now collected enough information to begin processing the images!</source>
        <translation>La procedura guidata ha raccolto tutte le informazioni necessarie per iniziare a elaborare le immagini.</translation>
    </message>
    <message>
        <source>Cleaning Images</source>
        <translation>Pulizia delle immagini</translation>
    </message>
    <message>
        <source>Please wait while the images are being processed...</source>
        <translation>Attendi mentre le immagini vengono elaborate…</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Finito</translation>
    </message>
    <message>
        <source>The wizard has finished cleaning the images! Press the exit button to quit, or the back button to process more files.</source>
        <translation>La procedura guidata ha finito di pulire le immagini. Fai clic su «Esci» per uscire, o su «Indietro» per elaborare altri file.</translation>
    </message>
    <message>
        <source>Error %1: %2</source>
        <translation>Errore %1: %2</translation>
    </message>
    <message>
        <source>No images are listed.</source>
        <translation>Nessuna immagine nell&apos;elenco.</translation>
    </message>
    <message>
        <source>The output folder, prefix or suffix is empty.</source>
        <translation>La cartella di output, il prefisso o il suffisso è vuoto.</translation>
    </message>
    <message>
        <source>No kind of metadata is chosen for removal.</source>
        <translation>Non è stato scelto alcun tipo di metadati da rimuovere.</translation>
    </message>
    <message>
        <source>Problem Log</source>
        <translation>Registro dei problemi</translation>
    </message>
    <message>
        <source>What Is Left</source>
        <translation>Ciò che rimane</translation>
    </message>
    <message>
        <source>Do you want to close Pelaro?</source>
        <translation>Vuoi chiudere Pelaro?</translation>
    </message>
    <message>
        <source>The desktop has no program to open this folder:

%1

Copy its path to the clipboard?</source>
        <translation>Il desktop non ha alcun programma per aprire questa cartella:

%1

Copiare il suo percorso negli appunti?</translation>
    </message>
</context>
<context>
    <name>frmReport</name>
    <message>
        <source>Metadata Viewer - %1</source>
        <translation>Visualizzatore metadati - %1</translation>
    </message>
</context>
<context>
    <name>pelaro-cli</name>
    <message>
        <source>The output exists already and was kept (--yes replaces it)</source>
        <translation>L&apos;output esiste già ed è stato mantenuto (--yes lo sostituisce)</translation>
    </message>
    <message>
        <source>Listed more than once, cleaned once</source>
        <translation>Elencato più volte, pulito una volta sola</translation>
    </message>
    <message>
        <source>Not started: the run was interrupted</source>
        <translation>Non iniziato: l&apos;esecuzione è stata interrotta</translation>
    </message>
    <message>
        <source>Interrupted before anything was cleaned.</source>
        <translation>Interrotto prima di pulire qualsiasi cosa.</translation>
    </message>
    <message>
        <source>Stopping: no new file is started; the files in hand are being finished.</source>
        <translation>Arresto in corso: nessun nuovo file viene iniziato; i file in lavorazione vengono completati.</translation>
    </message>
    <message>
        <source>The output exists already and would be kept (--yes replaces it)</source>
        <translation>L&apos;output esiste già e verrebbe mantenuto (--yes lo sostituisce)</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (exists; kept without --yes)</source>
        <translation>%1 -&gt; %2 (esiste; mantenuto senza --yes)</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (replaces the existing file)</source>
        <translation>%1 -&gt; %2 (sostituisce il file esistente)</translation>
    </message>
    <message>
        <source>Dry run, nothing was written. Files to clean: %1.</source>
        <translation>Prova a vuoto, non è stato scritto nulla. File da pulire: %1.</translation>
    </message>
    <message>
        <source>%1 still holds identifying metadata: %2</source>
        <translation>%1 contiene ancora metadati identificativi: %2</translation>
    </message>
    <message>
        <source>not cleaned: %1: %2</source>
        <translation>non pulito: %1: %2</translation>
    </message>
    <message>
        <source>kept: %1 exists already (--yes replaces it)</source>
        <translation>mantenuto: %1 esiste già (--yes lo sostituisce)</translation>
    </message>
    <message>
        <source>Files cleaned: %1</source>
        <translation>File puliti: %1</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>non riusciti: %1</translation>
    </message>
    <message>
        <source>skipped: %1</source>
        <translation>saltati: %1</translation>
    </message>
    <message>
        <source>existing outputs kept: %1</source>
        <translation>output esistenti mantenuti: %1</translation>
    </message>
    <message>
        <source>not started: %1</source>
        <translation>non iniziati: %1</translation>
    </message>
    <message>
        <source> (%1 s).</source>
        <translation> (%1 s).</translation>
    </message>
    <message>
        <source>Cancelled: %1</source>
        <translation>Annullati: %1</translation>
    </message>
    <message>
        <source>Problem log: %1</source>
        <translation>Registro dei problemi: %1</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Show Pelaro&apos;s version and the ExifTool it runs, and exit.</source>
        <translation>Mostra la versione di Pelaro e l&apos;ExifTool che usa, ed esce.</translation>
    </message>
    <message>
        <source>Clean the originals in place.</source>
        <translation>Pulisce gli originali sul posto.</translation>
    </message>
    <message>
        <source>Write the cleaned copies into DIR (made when missing).</source>
        <translation>Scrive le copie pulite in DIR (creata se manca).</translation>
    </message>
    <message>
        <source>Write each cleaned copy beside its original, named TEXT and the original&apos;s name.</source>
        <translation>Scrive ogni copia pulita accanto al suo originale, con il nome TEXT seguito dal nome dell&apos;originale.</translation>
    </message>
    <message>
        <source>Write each cleaned copy beside its original, named the original&apos;s name with TEXT before the extension. The default, with &quot;_cleaned&quot;. At most one of --overwrite, --folder, --prefix and --suffix.</source>
        <translation>Scrive ogni copia pulita accanto al suo originale, con il nome dell&apos;originale e TEXT prima dell&apos;estensione. È il comportamento predefinito, con «_cleaned». Al massimo una tra --overwrite, --folder, --prefix e --suffix.</translation>
    </message>
    <message>
        <source>The kinds of metadata to remove, comma-separated: all (the default: everything the window&apos;s &quot;All supported&quot; removes), or any of %1, which work as the window&apos;s boxes. For check: what was removed on purpose; the rest counts as kept by choice.</source>
        <translation>I tipi di metadati da rimuovere, separati da virgole: all (il valore predefinito: tutto ciò che rimuove «Tutti quelli supportati» nella finestra), oppure uno qualsiasi tra %1, che funzionano come le caselle della finestra. Per check: ciò che è stato rimosso di proposito; il resto conta come mantenuto per scelta.</translation>
    </message>
    <message>
        <source>Do not clean a file about which ExifTool has a minor warning.</source>
        <translation>Non pulisce un file per cui ExifTool dà un avviso minore.</translation>
    </message>
    <message>
        <source>Give each cleaned file a random date (random), or the date WHEN, &quot;YYYY-MM-DD HH:MM:SS&quot; (years 1980 to 2100).</source>
        <translation>Dà a ogni file pulito una data casuale (random) o la data WHEN, &quot;YYYY-MM-DD HH:MM:SS&quot; (anni dal 1980 al 2100).</translation>
    </message>
    <message>
        <source>Move the originals ExifTool could not read to the trash (trash) or into DIR (write ./trash for a folder of that name).</source>
        <translation>Sposta gli originali che ExifTool non ha potuto leggere nel cestino (trash) o in DIR (scrivi ./trash per una cartella con quel nome).</translation>
    </message>
    <message>
        <source>Write a photo&apos;s orientation back after removing Exif, so it stays upright (the default).</source>
        <translation>Riscrive l&apos;orientamento di una foto dopo aver rimosso Exif, così resta dritta (predefinito).</translation>
    </message>
    <message>
        <source>Remove the orientation with the rest of Exif.</source>
        <translation>Rimuove l&apos;orientamento insieme al resto di Exif.</translation>
    </message>
    <message>
        <source>Start from the window&apos;s stored settings instead of its first-run options (settings.ini beside pelaro-cli when a PORTABLE file is there, otherwise the user&apos;s settings). Options given as well override them.</source>
        <translation>Parte dalle impostazioni salvate della finestra invece che dalle sue opzioni del primo avvio (settings.ini accanto a pelaro-cli se lì c&apos;è un file PORTABLE, altrimenti le impostazioni dell&apos;utente). Le opzioni indicate in aggiunta hanno la precedenza.</translation>
    </message>
    <message>
        <source>Run N ExifTool processes side by side (default: one per processor core).</source>
        <translation>Esegue N processi ExifTool in parallelo (predefinito: uno per core del processore).</translation>
    </message>
    <message>
        <source>Also take the paths listed in FILE, one a line (- reads standard input).</source>
        <translation>Prende anche i percorsi elencati in FILE, uno per riga (- legge lo standard input).</translation>
    </message>
    <message>
        <source>The --files-from list separates its paths with NUL characters.</source>
        <translation>L&apos;elenco di --files-from separa i percorsi con caratteri NUL.</translation>
    </message>
    <message>
        <source>Print each input and the output it would get; write nothing.</source>
        <translation>Stampa ogni input e l&apos;output che otterrebbe; non scrive nulla.</translation>
    </message>
    <message>
        <source>Replace cleaned copies that exist already. Without it they are kept and reported as declined; pelaro-cli never asks.</source>
        <translation>Sostituisce le copie pulite già esistenti. Senza questa opzione vengono mantenute e segnalate come declined; pelaro-cli non chiede mai nulla.</translation>
    </message>
    <message>
        <source>Print JSON Lines on standard output: one object per file, then a summary object (show: ExifTool&apos;s JSON).</source>
        <translation>Stampa JSON Lines sullo standard output: un oggetto per file, poi un oggetto di riepilogo (show: il JSON di ExifTool).</translation>
    </message>
    <message>
        <source>No progress bar and no summary (check: no report; the exit code tells).</source>
        <translation>Nessuna barra di avanzamento e nessun riepilogo (check: nessun rapporto; lo dice il codice di uscita).</translation>
    </message>
    <message>
        <source>Files and folders.</source>
        <translation>File e cartelle.</translation>
    </message>
    <message>
        <source>--remove needs at least one kind of metadata</source>
        <translation>--remove richiede almeno un tipo di metadati</translation>
    </message>
    <message>
        <source>--remove: &quot;all&quot; cannot be combined with other kinds; list them one by one</source>
        <translation>--remove: «all» non può essere combinato con altri tipi; elencali uno per uno</translation>
    </message>
    <message>
        <source>--remove: &quot;%1&quot; is no kind of metadata; use all or any of %2</source>
        <translation>--remove: «%1» non è un tipo di metadati; usa all oppure uno qualsiasi tra %2</translation>
    </message>
    <message>
        <source>--reset-dates: &quot;%1&quot; is neither random nor a date in the form &quot;YYYY-MM-DD HH:MM:SS&quot;</source>
        <translation>--reset-dates: «%1» non è né random né una data nella forma &quot;YYYY-MM-DD HH:MM:SS&quot;</translation>
    </message>
    <message>
        <source>--reset-dates: &quot;%1&quot; is not a date of the calendar</source>
        <translation>--reset-dates: «%1» non è una data del calendario</translation>
    </message>
    <message>
        <source>--reset-dates: the year must be from %1 to %2</source>
        <translation>--reset-dates: l&apos;anno deve essere compreso tra %1 e %2</translation>
    </message>
    <message>
        <source>no kind of metadata is chosen for removal</source>
        <translation>non è stato scelto alcun tipo di metadati da rimuovere</translation>
    </message>
    <message>
        <source>the output folder is empty</source>
        <translation>la cartella di output è vuota</translation>
    </message>
    <message>
        <source>the prefix is empty</source>
        <translation>il prefisso è vuoto</translation>
    </message>
    <message>
        <source>the suffix is empty</source>
        <translation>il suffisso è vuoto</translation>
    </message>
    <message>
        <source>choose one of --overwrite, --folder, --prefix and --suffix, not %1</source>
        <translation>scegli una tra --overwrite, --folder, --prefix e --suffix, non %1</translation>
    </message>
    <message>
        <source>--folder needs a folder</source>
        <translation>--folder richiede una cartella</translation>
    </message>
    <message>
        <source>--folder: %1 is not a folder</source>
        <translation>--folder: %1 non è una cartella</translation>
    </message>
    <message>
        <source>--on-fail needs trash or a folder</source>
        <translation>--on-fail richiede trash o una cartella</translation>
    </message>
    <message>
        <source>--keep-orientation and --no-keep-orientation contradict each other</source>
        <translation>--keep-orientation e --no-keep-orientation si contraddicono</translation>
    </message>
    <message>
        <source>%1 does not apply to %2</source>
        <translation>%1 non si applica a %2</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 è indicato più di una volta</translation>
    </message>
    <message>
        <source>an empty path was given</source>
        <translation>è stato indicato un percorso vuoto</translation>
    </message>
    <message>
        <source>show takes exactly one file</source>
        <translation>show accetta esattamente un file</translation>
    </message>
    <message>
        <source>--files-from needs a file, or - for standard input</source>
        <translation>--files-from richiede un file, o - per lo standard input</translation>
    </message>
    <message>
        <source>--null applies only with --files-from</source>
        <translation>--null si applica solo con --files-from</translation>
    </message>
    <message>
        <source>no files or folders given</source>
        <translation>nessun file o cartella indicato</translation>
    </message>
    <message>
        <source>--jobs takes a number from 1 to %1, not &quot;%2&quot;</source>
        <translation>--jobs accetta un numero da 1 a %1, non «%2»</translation>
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
Output:
  clean stampa il percorso di ogni copia pulita sullo standard output, uno per
  riga; con --dry-run, invece, «INPUT -&gt; OUTPUT» per ogni file. I problemi, la barra
  di avanzamento (in un terminale) e il riepilogo vanno sullo standard error. Con
  --json, lo standard output contiene un oggetto per file (&quot;type&quot;: &quot;file&quot;, input,
  output, status: cleaned, failed, skipped, declined, duplicate o cancelled, error,
  findings) e un ultimo oggetto con &quot;type&quot;: &quot;summary&quot;.

Codici di uscita:
  0    ogni file è stato pulito (un output esistente mantenuto senza --yes conta
       come fatto); check: non è stato trovato nulla di identificativo
  1    alcuni file non sono riusciti o sono stati saltati; show: impossibile leggere
       il file; check: trovati metadati identificativi, o un file non controllabile
  2    errore di utilizzo, ExifTool mancante o troppo vecchio, o un&apos;esecuzione che
       non è potuta partire
  130  interrotto (Ctrl-C, SIGINT o SIGTERM): nessun nuovo file è stato iniziato e
       i file in lavorazione sono stati completati

Ambiente:
  PELARO_EXIFTOOL  il programma ExifTool da eseguire; altrimenti exiftool accanto
                   a pelaro-cli, poi nel PATH
</translation>
    </message>
    <message>
        <source>PELARO_EXIFTOOL names %1, which is no program that can be run</source>
        <translation>PELARO_EXIFTOOL indica %1, che non è un programma eseguibile</translation>
    </message>
    <message>
        <source>ExifTool at %1 could not be run: %2</source>
        <translation>Impossibile eseguire ExifTool in %1: %2</translation>
    </message>
    <message>
        <source>--files-from: %1 cannot be read (%2)</source>
        <translation>--files-from: impossibile leggere %1 (%2)</translation>
    </message>
    <message>
        <source>Not a supported image type, not cleaned</source>
        <translation>Tipo di immagine non supportato, non pulito</translation>
    </message>
    <message>
        <source>Try &quot;pelaro-cli --help&quot; for more information.</source>
        <translation>Prova «pelaro-cli --help» per maggiori informazioni.</translation>
    </message>
    <message>
        <source>%1 is a folder; show takes one file</source>
        <translation>%1 è una cartella; show accetta un solo file</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>Pelaro %1 (pelaro-cli)</source>
        <translation>Pelaro %1 (pelaro-cli)</translation>
    </message>
    <message>
        <source>ExifTool: none (%1)</source>
        <translation>ExifTool: nessuno (%1)</translation>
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
        <translation> (troppo vecchio: Pelaro usa ExifTool %1 o successivo)</translation>
    </message>
    <message>
        <source>note: %1 (%2 takes them)</source>
        <translation>nota: %1 (%2 li include)</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Avviso: %1</translation>
    </message>
    <message>
        <source>%1 is a link: the file it leads to was cleaned</source>
        <translation>%1 è un collegamento: il file a cui porta è stato pulito</translation>
    </message>
    <message>
        <source>watch: write the cleaned copies into DIR, as --folder does; files in DIR are never taken as input.</source>
        <translation>watch: scrive le copie pulite in DIR, come --folder; i file in DIR non vengono mai presi come input.</translation>
    </message>
    <message>
        <source>A folder also gives the links to images in it (left out otherwise: a link in a folder may lead anywhere).</source>
        <translation>Una cartella fornisce anche i collegamenti alle immagini che contiene (altrimenti esclusi: un collegamento in una cartella può portare ovunque).</translation>
    </message>
    <message>
        <source>A folder also gives the files whose names are what --prefix or --suffix makes of another image there (left out otherwise: they are earlier cleaned copies).</source>
        <translation>Una cartella fornisce anche i file il cui nome è ciò che --prefix o --suffix farebbe di un&apos;altra immagine della cartella (altrimenti esclusi: sono copie pulite precedenti).</translation>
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
        <translation>Rimuove i metadati dalle immagini con ExifTool, con le regole e le opzioni della finestra di Pelaro.

Comandi:
  clean PATH...   Pulisce i file e le immagini nelle cartelle: una cartella aggiunge ciò
                  che aggiunge «Aggiungi cartella» nella finestra (le immagini supportate,
                  anche nelle sottocartelle, esclusi i file nascosti). Un file indicato
                  qui che non è di un tipo di immagine supportato viene segnalato come
                  saltato (skipped).
  watch DIR       Pulisce ogni immagine supportata che compare in DIR o nelle sue
                  sottocartelle appena smette di cambiare, finché non viene fermato
                  (Ctrl-C, SIGTERM). Vengono pulite anche le immagini già presenti, a
                  meno che la loro copia pulita esista e non sia più vecchia (con
                  --overwrite: a meno che un watch le abbia pulite e non siano cambiate
                  da allora).
  show FILE       Stampa i metadati di FILE come li mostra il visualizzatore della finestra.
  check PATH...   Segnala i metadati identificativi che i file (e le immagini nelle
                  cartelle) contengono ancora.

Metti -- prima dei percorsi che iniziano con &quot;-&quot;.</translation>
    </message>
    <message>
        <source>clean, watch, show or check.</source>
        <translation>clean, watch, show o check.</translation>
    </message>
    <message>
        <source>--reset-dates: %1 does not exist here: the clocks skip that hour for daylight saving time</source>
        <translation>--reset-dates: %1 qui non esiste: gli orologi saltano quell&apos;ora per l&apos;ora legale</translation>
    </message>
    <message>
        <source>no command given; use clean, watch, show or check</source>
        <translation>nessun comando indicato; usa clean, watch, show o check</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no command; use clean, watch, show or check</source>
        <translation>«%1» non è un comando; usa clean, watch, show o check</translation>
    </message>
    <message>
        <source>watch takes exactly one folder that exists</source>
        <translation>watch richiede esattamente una cartella esistente</translation>
    </message>
    <message>
        <source>watch: %1 would receive its own outputs; choose another folder</source>
        <translation>watch: %1 riceverebbe i propri output; scegli un&apos;altra cartella</translation>
    </message>
    <message>
        <source>Watching %1; Ctrl-C stops.</source>
        <translation>Monitoraggio di %1; Ctrl-C per fermare.</translation>
    </message>
    <message>
        <source>watch: %1 cannot be written (%2)</source>
        <translation>watch: impossibile scrivere %1 (%2)</translation>
    </message>
    <message>
        <source>With --json, give each file&apos;s number of tags before and after cleaning (tagsBefore, tagsAfter); it costs a read of every original.</source>
        <translation>Con --json, indica per ogni file il numero di tag prima e dopo la pulizia (tagsBefore, tagsAfter); richiede una lettura di ogni originale.</translation>
    </message>
    <message>
        <source>--counts applies only with --json</source>
        <translation>--counts si applica solo con --json</translation>
    </message>
    <message>
        <source>Name the cleaned copies: keep the original&apos;s name (keep, the default), number them in the order of the files (counter: photo-0001.jpg ...), or give each a random name (random). The extension stays, --prefix and --suffix still apply, and a new name never replaces an existing file. Not with --overwrite.</source>
        <translation>Assegna un nome alle copie pulite: mantenere il nome dell&apos;originale (keep, il predefinito), numerarle nell&apos;ordine dei file (counter: photo-0001.jpg...) o dare a ciascuna un nome casuale (random). L&apos;estensione resta, --prefix e --suffix si applicano comunque e un nuovo nome non sostituisce mai un file esistente. Non con --overwrite.</translation>
    </message>
    <message>
        <source>--rename: &quot;%1&quot; is none of keep, counter and random</source>
        <translation>--rename: &quot;%1&quot; non è né keep né counter né random</translation>
    </message>
    <message>
        <source>--rename names the cleaned copies; it does not apply with --overwrite</source>
        <translation>--rename assegna il nome alle copie pulite; non si applica con --overwrite</translation>
    </message>
    <message>
        <source>What becomes of the side files beside each image (same name, ending in .xmp, .aae, .thm, .srt or .c2pa, or the whole name and .xmp): keep them as they are and report what they hold (keep, the default), clean the XMP, THM and SRT ones beside the cleaned image under its output name and leave out AAE and C2PA (clean), or write none beside the copies (leave-out; with --overwrite the same as keep).</source>
        <translation>Che cosa succede ai file collegati accanto a ogni immagine (stesso nome che termina in .xmp, .aae, .thm, .srt o .c2pa, oppure il nome completo e .xmp): lasciarli come sono e riferire che cosa contengono (keep, il valore predefinito), pulire gli XMP, THM e SRT accanto all’immagine pulita con il suo nome di uscita e omettere AAE e C2PA (clean), oppure non scriverne nessuno accanto alle copie (leave-out; con --overwrite come keep).</translation>
    </message>
    <message>
        <source>--side-files: &quot;%1&quot; is none of keep, clean and leave-out</source>
        <translation>--side-files: «%1» non è né keep né clean né leave-out</translation>
    </message>
</context>
<context>
    <name>SideFiles</name>
    <message>
        <source>1 position in a subtitle track</source>
        <translation>1 posizione in una traccia di sottotitoli</translation>
    </message>
    <message>
        <source>%1 positions in a subtitle track</source>
        <translation>%1 posizioni in una traccia di sottotitoli</translation>
    </message>
    <message>
        <source>cleaning in place leaves it where it is</source>
        <translation>pulendo gli originali resta dov’è</translation>
    </message>
    <message>
        <source>never rewritten</source>
        <translation>mai riscritto</translation>
    </message>
    <message>
        <source>%1 holds: %2</source>
        <translation>%1 contiene: %2</translation>
    </message>
    <message>
        <source>Side files kept as they were: %1</source>
        <translation>File collegati lasciati come erano: %1</translation>
    </message>
    <message>
        <source>Side files cleaned: %1</source>
        <translation>File collegati puliti: %1</translation>
    </message>
    <message>
        <source>Side files left out: %1</source>
        <translation>File collegati omessi: %1</translation>
    </message>
    <message>
        <source>Side files that could not be cleaned: %1</source>
        <translation>File collegati che non è stato possibile pulire: %1</translation>
    </message>
    <message>
        <source>a file of that name is there already and was kept</source>
        <translation>esiste già un file con quel nome ed è stato mantenuto</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>non è stato possibile leggerlo</translation>
    </message>
    <message>
        <source>its folder&apos;s name holds &quot;%&quot;, which ExifTool cannot be given</source>
        <translation>il nome della sua cartella contiene «%», che non può essere passato a ExifTool</translation>
    </message>
    <message>
        <source>ExifTool wrote no cleaned copy</source>
        <translation>ExifTool non ha scritto alcuna copia pulita</translation>
    </message>
    <message>
        <source>it was replaced by something else during the run</source>
        <translation>è stato sostituito da qualcos’altro durante l’esecuzione</translation>
    </message>
</context>
</TS>
