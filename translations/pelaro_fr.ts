<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AdditionalOptionsPage</name>
    <message>
        <source>Obfuscate File &amp;Dates</source>
        <translation>&amp;Masquer les dates des fichiers</translation>
    </message>
    <message>
        <source>Generate a &amp;random date</source>
        <translation>Générer une date &amp;aléatoire</translation>
    </message>
    <message>
        <source>Set to ne&amp;w date:</source>
        <translation>Utiliser une &amp;nouvelle date&#xa0;:</translation>
    </message>
    <message>
        <source>(change)</source>
        <translation>(modifier)</translation>
    </message>
    <message>
        <source>If processing &amp;fails, move original file to:</source>
        <translation>En cas d&apos;éc&amp;hec, déplacer le fichier original vers&#xa0;:</translation>
    </message>
    <message>
        <source>Recycle b&amp;in</source>
        <translation>&amp;Corbeille</translation>
    </message>
    <message>
        <source>F&amp;older:</source>
        <translation>D&amp;ossier&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Keep image orientation</source>
        <translation>Conserver l&apos;o&amp;rientation de l&apos;image</translation>
    </message>
    <message>
        <source>Ignore minor errors and warnings</source>
        <translation>Ignorer les erreurs mineures et les avertissements</translation>
    </message>
    <message>
        <source>Additional Options</source>
        <translation>Options supplémentaires</translation>
    </message>
    <message>
        <source>Select output folder:</source>
        <translation>Choisir le dossier de destination&#xa0;:</translation>
    </message>
    <message>
        <source>Tras&amp;h</source>
        <translation>Cor&amp;beille</translation>
    </message>
    <message>
        <source>The folder does not exist yet; it is made when a file fails.</source>
        <translation>Le dossier n&apos;existe pas encore&#x202f;; il sera créé au premier échec.</translation>
    </message>
</context>
<context>
    <name>ButtonRow</name>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Suivant &gt;</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>CleanedFilesList</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Show &amp;Metadata</source>
        <translation>Afficher les &amp;métadonnées</translation>
    </message>
    <message>
        <source>Not offered: no longer the file this run cleaned (changed, replaced or removed since):

%1</source>
        <translation>Non proposé&#xa0;: ce n’est plus le fichier nettoyé par ce traitement (modifié, remplacé ou supprimé depuis)&#xa0;:

%1</translation>
    </message>
    <message>
        <source>Changed since the run: not offered</source>
        <translation>Modifié depuis le traitement&#xa0;: non proposé</translation>
    </message>
</context>
<context>
    <name>CleaningController</name>
    <message>
        <source>Open problem log...</source>
        <translation>Ouvrir le journal des problèmes…</translation>
    </message>
    <message>
        <source>Files of this run (double-click one to see its metadata):</source>
        <translation>Fichiers de ce traitement (double-cliquez sur l&apos;un d&apos;eux pour voir ses métadonnées)&#xa0;:</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
</context>
<context>
    <name>CleaningPlan</name>
    <message>
        <source>The file name is not valid UTF-8 and cannot be handed to ExifTool exactly; rename the file, not cleaned</source>
        <translation>Le nom du fichier n&apos;est pas de l&apos;UTF-8 valide et ne peut pas être transmis tel quel à ExifTool&#x202f;; renommez le fichier, non nettoyé</translation>
    </message>
    <message>
        <source>File name holds a line break and cannot be handed to ExifTool, not cleaned</source>
        <translation>Le nom du fichier contient un saut de ligne et ne peut pas être transmis à ExifTool, non nettoyé</translation>
    </message>
    <message>
        <source>File not found, not cleaned</source>
        <translation>Fichier introuvable, non nettoyé</translation>
    </message>
    <message>
        <source>Output would overwrite the original, not cleaned</source>
        <translation>La sortie écraserait l&apos;original, non nettoyé</translation>
    </message>
    <message>
        <source>Output would overwrite another image of this batch, not cleaned</source>
        <translation>La sortie écraserait une autre image de ce lot, non nettoyé</translation>
    </message>
    <message>
        <source>holds a folder separator (&quot;/&quot; or &quot;\&quot;)</source>
        <translation>contient un séparateur de dossiers («&#x202f;/&#x202f;» ou «&#x202f;\&#x202f;»)</translation>
    </message>
    <message>
        <source>is only dots</source>
        <translation>ne contient que des points</translation>
    </message>
    <message>
        <source>holds a control character</source>
        <translation>contient un caractère de contrôle</translation>
    </message>
    <message>
        <source>holds &quot;%1&quot;, which file names cannot hold here</source>
        <translation>contient «&#x202f;%1&#x202f;», qui n&apos;est pas permis ici dans un nom de fichier</translation>
    </message>
    <message>
        <source>holds a line break</source>
        <translation>contient un saut de ligne</translation>
    </message>
    <message>
        <source>The prefix &quot;%1&quot; %2; it must be a plain part of a file name.</source>
        <translation>Le préfixe «&#x202f;%1&#x202f;» %2&#x202f;; il doit être un simple morceau de nom de fichier.</translation>
    </message>
    <message>
        <source>The suffix &quot;%1&quot; %2; it must be a plain part of a file name.</source>
        <translation>Le suffixe «&#x202f;%1&#x202f;» %2&#x202f;; il doit être un simple morceau de nom de fichier.</translation>
    </message>
    <message>
        <source>Another image of this batch has the same output name %1; saved as %2</source>
        <translation>Une autre image de ce lot a le même nom de sortie %1&#x202f;; enregistrée sous %2</translation>
    </message>
    <message>
        <source>Not a regular file (a FIFO or a device), not cleaned</source>
        <translation>Pas un fichier ordinaire (une FIFO ou un périphérique), non nettoyé</translation>
    </message>
    <message>
        <source>The link leads to a file of another user, which is not replaced; not cleaned</source>
        <translation>Le lien mène au fichier d&apos;un autre utilisateur, qui n&apos;est pas remplacé&#x202f;; non nettoyé</translation>
    </message>
</context>
<context>
    <name>CleaningRun</name>
    <message>
        <source>(version unknown)</source>
        <translation>(version inconnue)</translation>
    </message>
    <message>
        <source>%1 image processed</source>
        <translation>%1 image traitée</translation>
    </message>
    <message>
        <source>%1 images processed</source>
        <translation>%1 images traitées</translation>
    </message>
    <message>
        <source> (%1 KB saved)</source>
        <translation> (%1 Ko gagnés)</translation>
    </message>
    <message>
        <source>
in %1 seconds (%2 sec avg)</source>
        <translation>
en %1 secondes (%2 s en moyenne)</translation>
    </message>
    <message>
        <source>
Cancelled.</source>
        <translation>
Annulé.</translation>
    </message>
    <message>
        <source>
1 file could not be cleaned.</source>
        <translation>
1 fichier n&apos;a pas pu être nettoyé.</translation>
    </message>
    <message>
        <source>
%1 files could not be cleaned.</source>
        <translation>
%1 fichiers n&apos;ont pas pu être nettoyés.</translation>
    </message>
    <message>
        <source>

Problems were reported. See log for details.</source>
        <translation>

Des problèmes ont été signalés. Consultez le journal pour plus de détails.</translation>
    </message>
    <message>
        <source>Internal program error!
</source>
        <translation>Erreur interne du programme&#x202f;!
</translation>
    </message>
    <message>
        <source>Pelaro found no private folder for its work files%1. Set TEMP to a folder you can write to.</source>
        <translation>Pelaro n&apos;a trouvé aucun dossier privé pour ses fichiers de travail%1. Faites pointer TEMP vers un dossier où vous pouvez écrire.</translation>
    </message>
    <message>
        <source> (%1 is missing)</source>
        <translation> (%1 est absent)</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Préparation…</translation>
    </message>
    <message>
        <source>Listed more than once, cleaned once</source>
        <translation>Présent plusieurs fois dans la liste, nettoyé une seule fois</translation>
    </message>
    <message>
        <source>Cleaning images...</source>
        <translation>Nettoyage des images…</translation>
    </message>
    <message>
        <source>No safe place to write the cleaned copy</source>
        <translation>Aucun endroit sûr où écrire la copie nettoyée</translation>
    </message>
    <message>
        <source>ExifTool could not be run: %1</source>
        <translation>Impossible d&apos;exécuter ExifTool&#xa0;: %1</translation>
    </message>
    <message>
        <source>ExifTool made no progress on this file for too long and was stopped</source>
        <translation>ExifTool n&apos;a plus progressé sur ce fichier depuis trop longtemps et a été arrêté</translation>
    </message>
    <message>
        <source>ExifTool ended abnormally while cleaning this file</source>
        <translation>ExifTool s&apos;est terminé anormalement pendant le nettoyage de ce fichier</translation>
    </message>
    <message>
        <source>ExifTool could not clean this file (%1)</source>
        <translation>ExifTool n&apos;a pas pu nettoyer ce fichier (%1)</translation>
    </message>
    <message>
        <source>ExifTool could not be started (%1)</source>
        <translation>Impossible de démarrer ExifTool (%1)</translation>
    </message>
    <message>
        <source>The command was refused (%1)</source>
        <translation>La commande a été refusée (%1)</translation>
    </message>
    <message>
        <source>ExifTool wrote no cleaned copy</source>
        <translation>ExifTool n&apos;a écrit aucune copie nettoyée</translation>
    </message>
    <message>
        <source>The cleaned copy could not be moved into place (%1)</source>
        <translation>La copie nettoyée n&apos;a pas pu être mise à sa place (%1)</translation>
    </message>
    <message>
        <source>Checking files...</source>
        <translation>Vérification des fichiers…</translation>
    </message>
    <message>
        <source>Obfuscating file dates...</source>
        <translation>Masquage des dates des fichiers…</translation>
    </message>
    <message>
        <source>The file date could not be set</source>
        <translation>La date du fichier n&apos;a pas pu être modifiée</translation>
    </message>
    <message>
        <source>Finished!</source>
        <translation>Terminé&#x202f;!</translation>
    </message>
    <message>
        <source>ExifTool %1 at %2 is too old to be run safely: versions before 12.24 run code hidden in crafted images, and versions before 12.38 run commands hidden in file names. Install ExifTool 12.38 or newer (on Debian and Ubuntu: apt-get install libimage-exiftool-perl; elsewhere from exiftool.org) or put a newer exiftool beside Pelaro (tools/get-exiftool.sh in Pelaro&apos;s sources fetches a current one).</source>
        <translation>ExifTool %1 (%2) est trop ancien pour être exécuté en toute sécurité&#xa0;: les versions antérieures à 12.24 exécutent du code caché dans des images piégées, et les versions antérieures à 12.38 exécutent des commandes cachées dans des noms de fichiers. Installez ExifTool 12.38 ou plus récent (sous Debian et Ubuntu&#xa0;: apt-get install libimage-exiftool-perl&#x202f;; ailleurs, depuis exiftool.org) ou placez un exiftool plus récent à côté de Pelaro (tools/get-exiftool.sh, dans les sources de Pelaro, en télécharge un à jour).</translation>
    </message>
    <message>
        <source>This output file exists already. Do you want to overwrite it?</source>
        <translation>Ce fichier de sortie existe déjà. Voulez-vous le remplacer&#x202f;?</translation>
    </message>
    <message>
        <source>%1 output files exist already. Do you want to overwrite them?</source>
        <translation>%1 fichiers de sortie existent déjà. Voulez-vous les remplacer&#x202f;?</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>et %1 autres</translation>
    </message>
    <message>
        <source>No keeps them: their images are not cleaned and stay in the list.</source>
        <translation>«&#x202f;Non&#x202f;» les conserve&#xa0;: leurs images ne sont pas nettoyées et restent dans la liste.</translation>
    </message>
    <message>
        <source>cleaned, holds data that could not be removed</source>
        <translation>nettoyé, contient des données qui n&apos;ont pas pu être supprimées</translation>
    </message>
    <message>
        <source>failed, not cleaned</source>
        <translation>échec, non nettoyé</translation>
    </message>
    <message>
        <source>skipped, not cleaned</source>
        <translation>ignoré, non nettoyé</translation>
    </message>
    <message>
        <source>not cleaned, the run was cancelled</source>
        <translation>non nettoyé, le traitement a été annulé</translation>
    </message>
    <message>
        <source>existing output kept, not cleaned</source>
        <translation>sortie existante conservée, non nettoyé</translation>
    </message>
    <message>
        <source>cleaned, not checked</source>
        <translation>nettoyé, non vérifié</translation>
    </message>
    <message>
        <source>cleaned, keeps data you chose to keep</source>
        <translation>nettoyé, conserve les données que vous avez choisi de garder</translation>
    </message>
    <message>
        <source>cleaned, nothing identifying left</source>
        <translation>nettoyé, plus rien d&apos;identifiant</translation>
    </message>
    <message>
        <source>listed twice, cleaned once</source>
        <translation>présent deux fois dans la liste, nettoyé une fois</translation>
    </message>
    <message>
        <source>1 file was not cleaned: its existing output was kept.</source>
        <translation>1 fichier n&apos;a pas été nettoyé&#xa0;: sa sortie existante a été conservée.</translation>
    </message>
    <message>
        <source>%1 files were not cleaned: their existing outputs were kept.</source>
        <translation>%1 fichiers n&apos;ont pas été nettoyés&#xa0;: leurs sorties existantes ont été conservées.</translation>
    </message>
    <message>
        <source>1 file was not cleaned and is still in the list.</source>
        <translation>1 fichier n&apos;a pas été nettoyé et reste dans la liste.</translation>
    </message>
    <message>
        <source>%1 files were not cleaned and are still in the list.</source>
        <translation>%1 fichiers n&apos;ont pas été nettoyés et restent dans la liste.</translation>
    </message>
    <message>
        <source>Stopping the check...</source>
        <translation>Arrêt de la vérification…</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annulation…</translation>
    </message>
    <message>
        <source>Pelaro cannot use a private folder for its work files: %1. Set TEMP to a folder of your own.</source>
        <translation>Pelaro ne peut pas utiliser de dossier privé pour ses fichiers de travail&#xa0;: %1. Faites pointer TEMP vers un dossier qui vous appartient.</translation>
    </message>
    <message>
        <source>the output folder cannot be written to (%1)</source>
        <translation>impossible d&apos;écrire dans le dossier de destination (%1)</translation>
    </message>
    <message>
        <source>The original was replaced by something else during the run</source>
        <translation>L&apos;original a été remplacé par autre chose pendant le traitement</translation>
    </message>
    <message>
        <source>The cleaned copy could not be given the original&apos;s permissions (%1)</source>
        <translation>La copie nettoyée n&apos;a pas pu recevoir les permissions de l&apos;original (%1)</translation>
    </message>
    <message>
        <source>Checking the files cleaned before the cancel...</source>
        <translation>Vérification des fichiers nettoyés avant l&apos;annulation…</translation>
    </message>
    <message>
        <source>Counting tags...</source>
        <translation>Comptage des balises…</translation>
    </message>
    <message>
        <source>The file changed while it was being cleaned</source>
        <translation>Le fichier a changé pendant son nettoyage</translation>
    </message>
    <message>
        <source>The private folder the cleaned copy was written into was replaced during the run (%1); the copy was not used</source>
        <translation>Le dossier privé dans lequel la copie nettoyée a été écrite a été remplacé pendant l’exécution (%1) ; la copie n’a pas été utilisée</translation>
    </message>
    <message>
        <source>The file could not be read safely in a folder other users may change (%1)</source>
        <translation>Le fichier n’a pas pu être lu en toute sécurité dans un dossier que d’autres utilisateurs peuvent modifier (%1)</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <source>ExifTool %1 at %2 is too old to be run safely: versions before 12.24 run code hidden in crafted images, and versions before 12.38 run commands hidden in file names. Put ExifTool 12.38 or newer (the Windows executable from exiftool.org, with its exiftool_files folder) beside Pelaro in its place.</source>
        <translation>ExifTool %1 (%2) est trop ancien pour être exécuté en toute sécurité&#xa0;: les versions antérieures à 12.24 exécutent du code caché dans des images piégées, et les versions antérieures à 12.38 exécutent des commandes cachées dans des noms de fichiers. Placez à sa place ExifTool 12.38 ou plus récent (l’exécutable Windows d’exiftool.org, avec son dossier exiftool_files) à côté de Pelaro.</translation>
    </message>
    <message>
        <source>Side files...</source>
        <translation>Fichiers liés...</translation>
    </message>
    <message>
        <source>The side file could not be cleaned: %1</source>
        <translation>Le fichier lié n’a pas pu être nettoyé : %1</translation>
    </message>
</context>
<context>
    <name>ConsoleRunner</name>
    <message>
        <source>ExifTool was not found. Pelaro looked for %1 in its own folder (%2) and on the PATH. Install it (on Debian and Ubuntu: apt-get install libimage-exiftool-perl) or put %1 beside Pelaro.</source>
        <translation>ExifTool est introuvable. Pelaro a cherché %1 dans son propre dossier (%2) et dans le PATH. Installez-le (sous Debian et Ubuntu&#xa0;: apt-get install libimage-exiftool-perl) ou placez %1 à côté de Pelaro.</translation>
    </message>
    <message>
        <source>ExifTool was not found. Pelaro looked for %1 in its own folder (%2) and on the PATH. Put %1 (the Windows executable from exiftool.org, with its exiftool_files folder) beside Pelaro.</source>
        <translation>ExifTool est introuvable. Pelaro a cherché %1 dans son propre dossier (%2) et dans le PATH. Placez %1 (l’exécutable Windows d’exiftool.org, avec son dossier exiftool_files) à côté de Pelaro.</translation>
    </message>
</context>
<context>
    <name>ErrorInfo</name>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Indice hors limites</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Erreur interne</translation>
    </message>
</context>
<context>
    <name>ExecutePage</name>
    <message>
        <source>Processing images, please wait...</source>
        <translation>Traitement des images, veuillez patienter…</translation>
    </message>
    <message>
        <source>%1 of 1 file</source>
        <translation>%1 sur 1 fichier</translation>
    </message>
    <message>
        <source>%1 of %2 files</source>
        <translation>%1 sur %2 fichiers</translation>
    </message>
    <message>
        <source>A few seconds left</source>
        <translation>Encore quelques secondes</translation>
    </message>
    <message>
        <source>About %1 left</source>
        <translation>Temps restant&#xa0;: environ %1</translation>
    </message>
</context>
<context>
    <name>ExifToolCommand</name>
    <message>
        <source>Not sent to ExifTool: argument %1 holds a line break.</source>
        <translation>Non transmis à ExifTool&#xa0;: l&apos;argument %1 contient un saut de ligne.</translation>
    </message>
    <message>
        <source>Not sent to ExifTool: argument %1 (%2) would change how the commands are separated.</source>
        <translation>Non transmis à ExifTool&#xa0;: l&apos;argument %1 (%2) changerait la façon dont les commandes sont séparées.</translation>
    </message>
</context>
<context>
    <name>ExifToolErrors</name>
    <message>
        <source>a temporary file of an earlier, interrupted run is in the way</source>
        <translation>un fichier temporaire laissé par une exécution antérieure interrompue bloque l&apos;écriture</translation>
    </message>
    <message>
        <source>a file of the output&apos;s name is in the way</source>
        <translation>un fichier portant le nom de la sortie bloque l&apos;écriture</translation>
    </message>
    <message>
        <source>the cleaned copy could not be written (is the disk full?)</source>
        <translation>la copie nettoyée n&apos;a pas pu être écrite (le disque est-il plein&#x202f;?)</translation>
    </message>
    <message>
        <source>the output folder cannot be written to</source>
        <translation>impossible d&apos;écrire dans le dossier de sortie</translation>
    </message>
    <message>
        <source>the cleaned copy could not replace the original</source>
        <translation>la copie nettoyée n&apos;a pas pu remplacer l&apos;original</translation>
    </message>
    <message>
        <source>the file could not be opened (was it moved or deleted?)</source>
        <translation>le fichier n&apos;a pas pu être ouvert (a-t-il été déplacé ou supprimé&#x202f;?)</translation>
    </message>
    <message>
        <source>ExifTool cannot write this kind of file</source>
        <translation>ExifTool ne sait pas écrire ce type de fichier</translation>
    </message>
    <message>
        <source>the file is damaged or is not an image ExifTool can read</source>
        <translation>le fichier est endommagé ou n&apos;est pas une image lisible par ExifTool</translation>
    </message>
    <message>
        <source>%1 (ExifTool: %2)</source>
        <translation>%1 (ExifTool&#xa0;: %2)</translation>
    </message>
    <message>
        <source>ExifTool reported an error</source>
        <translation>ExifTool a signalé une erreur</translation>
    </message>
    <message>
        <source>ExifTool reported: %1</source>
        <translation>ExifTool a signalé&#xa0;: %1</translation>
    </message>
    <message>
        <source>the file is in use by another program, which lets no other program read it</source>
        <translation>le fichier est utilisé par un autre programme, qui n&apos;en permet la lecture à aucun autre programme</translation>
    </message>
</context>
<context>
    <name>ExifToolPool</name>
    <message>
        <source>Cancelled before it was handed to ExifTool.</source>
        <translation>Annulé avant d&apos;avoir été transmis à ExifTool.</translation>
    </message>
</context>
<context>
    <name>ExifToolProcess</name>
    <message>
        <source> while working on %1 (file %2 of %3)</source>
        <translation> pendant le traitement de %1 (fichier %2 sur %3)</translation>
    </message>
    <message>
        <source>Could not start ExifTool (%1): %2</source>
        <translation>Impossible de démarrer ExifTool (%1)&#xa0;: %2</translation>
    </message>
    <message>
        <source>ExifTool (%1) ended with exit code %2 before the command was done%3.</source>
        <translation>ExifTool (%1) s&apos;est terminé avec le code de sortie %2 avant la fin de la commande%3.</translation>
    </message>
    <message>
        <source>ExifTool (%1) ended abnormally%2: %3</source>
        <translation>ExifTool (%1) s&apos;est terminé anormalement%2&#xa0;: %3</translation>
    </message>
    <message>
        <source>ExifTool (%1) made no progress for %2 s%3 and was stopped.</source>
        <translation>ExifTool (%1) n&apos;a pas progressé pendant %2 s%3 et a été arrêté.</translation>
    </message>
    <message>
        <source>ExifTool (%1) was stopped before the command was done%2, because it was shut down.</source>
        <translation>ExifTool (%1) a été arrêté avant la fin de la commande%2, car il était en cours de fermeture.</translation>
    </message>
</context>
<context>
    <name>FileAdding</name>
    <message>
        <source>Supported image types (%1);;All files (*.*)</source>
        <translation>Types d&apos;images pris en charge (%1);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Select A Directory</source>
        <translation>Choisir un dossier</translation>
    </message>
</context>
<context>
    <name>FileOps</name>
    <message>
        <source>Windows error %1</source>
        <translation>Erreur Windows %1</translation>
    </message>
    <message>
        <source>the copy is incomplete</source>
        <translation>la copie est incomplète</translation>
    </message>
    <message>
        <source>no folder given</source>
        <translation>aucun dossier indiqué</translation>
    </message>
    <message>
        <source>cannot create %1</source>
        <translation>impossible de créer %1</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>impossible de créer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is not a folder (it may be a link somebody planted)</source>
        <translation>%1 n&apos;est pas un dossier (ce peut être un lien placé là par quelqu&apos;un)</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>cannot close %1 to other users: %2</source>
        <translation>impossible d&apos;interdire %1 aux autres utilisateurs&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot set the permissions</source>
        <translation>impossible de définir les permissions</translation>
    </message>
    <message>
        <source>it is no regular file (it may be a link put there)</source>
        <translation>ce n’est pas un fichier ordinaire (il peut s’agir d’un lien placé là)</translation>
    </message>
    <message>
        <source>the file changed while it was read</source>
        <translation>le fichier a changé pendant sa lecture</translation>
    </message>
</context>
<context>
    <name>FilesPage</name>
    <message>
        <source>Add &amp;Images</source>
        <translation>Ajouter des &amp;images</translation>
    </message>
    <message>
        <source>Add from &amp;Folder</source>
        <translation>Ajouter un &amp;dossier</translation>
    </message>
    <message>
        <source>Doubleclick an image to view metadata</source>
        <translation>Double-cliquez sur une image pour voir ses métadonnées</translation>
    </message>
    <message>
        <source>0 images</source>
        <translation>0 image</translation>
    </message>
    <message>
        <source>%1 images</source>
        <translation>%1 images</translation>
    </message>
    <message>
        <source>Error adding file...</source>
        <translation>Erreur lors de l&apos;ajout du fichier…</translation>
    </message>
    <message>
        <source>Error adding files: Error%1 (%2)</source>
        <translation>Erreur lors de l&apos;ajout des fichiers&#xa0;: erreur %1 (%2)</translation>
    </message>
    <message>
        <source>Select a folder with images to add:</source>
        <translation>Choisissez un dossier contenant les images à ajouter&#xa0;:</translation>
    </message>
    <message>
        <source>Adding files...</source>
        <translation>Ajout des fichiers…</translation>
    </message>
    <message>
        <source>%1 image</source>
        <translation>%1 image</translation>
    </message>
    <message>
        <source>1 tag</source>
        <translation>1 balise</translation>
    </message>
    <message>
        <source>%1 tags</source>
        <translation>%1 balises</translation>
    </message>
    <message>
        <source>not an image ExifTool can read</source>
        <translation>pas une image lisible par ExifTool</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>tag count, then the note on a dated name</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>the file name holds a date</source>
        <translation>le nom du fichier contient une date</translation>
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
        <translation>Terminé&#x202f;!</translation>
    </message>
    <message>
        <source>Open log file...</source>
        <translation>Ouvrir le fichier journal…</translation>
    </message>
    <message>
        <source>Show what is left...</source>
        <translation>Afficher ce qui reste…</translation>
    </message>
    <message>
        <source>Click here to open the destination folder...</source>
        <translation>Cliquez ici pour ouvrir le dossier de destination…</translation>
    </message>
    <message>
        <source>The cleaned images are no longer listed: Back starts a new batch.</source>
        <translation>Les images nettoyées ne sont plus dans la liste&#x202f;: «&#x202f;Précédent&#x202f;» commence un nouveau lot.</translation>
    </message>
    <message>
        <source>Back returns to the list, which holds the images still to clean.</source>
        <translation>«&#x202f;Précédent&#x202f;» revient à la liste, qui contient les images encore à nettoyer.</translation>
    </message>
</context>
<context>
    <name>FirstActivation</name>
    <message>
        <source>Because of a bug in Windows 7, your system is using a font set that is too large for your current DPI settings. This may cause Pelaro (and other applications) to look distorted. Although only a visual problem, I recommend you to fix this problem, and will now open a page with help!</source>
        <translation>À cause d&apos;un bogue de Windows 7, votre système utilise un jeu de polices trop grand pour vos réglages PPP actuels. Pelaro (et d&apos;autres applications) peut alors paraître déformé. Bien qu&apos;il ne s&apos;agisse que d&apos;un problème d&apos;affichage, je vous recommande de le corriger&#x202f;; une page d&apos;aide va maintenant s&apos;ouvrir&#x202f;!</translation>
    </message>
    <message>
        <source>Important Information</source>
        <translation>Information importante</translation>
    </message>
    <message>
        <source>Adding files...</source>
        <translation>Ajout des fichiers…</translation>
    </message>
    <message>
        <source>No files to process...</source>
        <translation>Aucun fichier à traiter…</translation>
    </message>
    <message>
        <source>No files to process in %1</source>
        <translation>Aucun fichier à traiter dans %1</translation>
    </message>
    <message>
        <source>The stored options do not allow a run: %1</source>
        <translation>Les options enregistrées ne permettent pas de lancer le traitement&#xa0;: %1</translation>
    </message>
    <message>
        <source>The folder to clean does not exist: %1</source>
        <translation>Le dossier à nettoyer n&apos;existe pas&#xa0;: %1</translation>
    </message>
    <message>
        <source>Interrupted before anything was cleaned.</source>
        <translation>Interrompu avant que quoi que ce soit ait été nettoyé.</translation>
    </message>
    <message>
        <source>Pelaro cannot find these files or folders:

%1</source>
        <translation>Pelaro ne trouve pas ces fichiers ou dossiers&#xa0;:

%1</translation>
    </message>
</context>
<context>
    <name>HeldFolder</name>
    <message>
        <source>not a folder</source>
        <translation>ce n’est pas un dossier</translation>
    </message>
    <message>
        <source>the folder belongs to another user, who could replace what Pelaro makes in it; choose a folder of your own</source>
        <translation>le dossier appartient à un autre utilisateur, qui pourrait remplacer ce que Pelaro y crée ; choisissez un dossier à vous</translation>
    </message>
    <message>
        <source>other users may rename what is in the folder (it is writable by others and not sticky); choose a folder of your own</source>
        <translation>d’autres utilisateurs peuvent renommer ce que contient le dossier (il est accessible en écriture aux autres et n’est pas « sticky ») ; choisissez un dossier à vous</translation>
    </message>
    <message>
        <source>the folder made was replaced at once</source>
        <translation>le dossier créé a été remplacé aussitôt</translation>
    </message>
    <message>
        <source>it is no longer the folder Pelaro made</source>
        <translation>ce n’est plus le dossier créé par Pelaro</translation>
    </message>
    <message>
        <source>it was replaced by a link or a file</source>
        <translation>il a été remplacé par un lien ou un fichier</translation>
    </message>
    <message>
        <source>it was replaced by another folder</source>
        <translation>il a été remplacé par un autre dossier</translation>
    </message>
    <message>
        <source>its owner or access was changed</source>
        <translation>son propriétaire ou ses droits d’accès ont été modifiés</translation>
    </message>
</context>
<context>
    <name>ImageFiles</name>
    <message>
        <source>1 file left out that is a cleaned copy of another image there</source>
        <translation>1 fichier écarté, car c&apos;est une copie nettoyée d&apos;une autre image du même dossier</translation>
    </message>
    <message>
        <source>%1 files left out that are cleaned copies of other images there</source>
        <translation>%1 fichiers écartés, car ce sont des copies nettoyées d&apos;autres images du même dossier</translation>
    </message>
    <message>
        <source>1 link left out, as a link in a folder may lead anywhere</source>
        <translation>1 lien écarté, car un lien dans un dossier peut mener n&apos;importe où</translation>
    </message>
    <message>
        <source>%1 links left out, as a link in a folder may lead anywhere</source>
        <translation>%1 liens écartés, car un lien dans un dossier peut mener n&apos;importe où</translation>
    </message>
</context>
<context>
    <name>InputPins</name>
    <message>
        <source>there is no private work folder</source>
        <translation>il n’y a pas de dossier de travail privé</translation>
    </message>
</context>
<context>
    <name>MetadataPage</name>
    <message>
        <source>&amp;All supported</source>
        <translation>&amp;Toutes celles prises en charge</translation>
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
        <translation>&amp;Miniature Exif</translation>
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
        <translation>P&amp;rofil ICC</translation>
    </message>
    <message>
        <source>P&amp;S Tag &amp;&amp; Thumb</source>
        <translation>&amp;Balise PS &amp;&amp; miniature</translation>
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
        <translation>Toutes les a&amp;utres</translation>
    </message>
    <message>
        <source>Disclaimer: This program can not guarantee full support for all above tags in image formats other than JPEG. RAW images are especially complicated. You should check the produced images to make sure that undesired metadata has been removed. See the manual for more information.</source>
        <translation>Avertissement&#xa0;: ce programme ne peut pas garantir la prise en charge complète de toutes les balises ci-dessus dans les formats d&apos;image autres que JPEG. Les images RAW sont particulièrement complexes. Vérifiez les images produites pour vous assurer que les métadonnées indésirables ont bien été supprimées. Consultez le manuel pour en savoir plus.</translation>
    </message>
    <message>
        <source>Metadata to remove:</source>
        <translation>Métadonnées à supprimer&#xa0;:</translation>
    </message>
    <message>
        <source>Tiff IFD&amp;0</source>
        <translation>Tiff IFD&amp;0</translation>
    </message>
    <message>
        <source>Choose at least one kind of metadata to remove.</source>
        <translation>Choisissez au moins un type de métadonnées à supprimer.</translation>
    </message>
</context>
<context>
    <name>MetadataViewer</name>
    <message>
        <source>There was an error reading the file...

%1</source>
        <translation>Une erreur s&apos;est produite lors de la lecture du fichier…

%1</translation>
    </message>
    <message>
        <source>There was an error reading the file...

%1: %2</source>
        <translation>Une erreur s&apos;est produite lors de la lecture du fichier…

%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Changed since this run cleaned it: what follows is not the file the run wrote.</source>
        <translation>Modifié depuis que ce traitement l’a nettoyé&#xa0;: ce qui suit n’est pas le fichier écrit par le traitement.</translation>
    </message>
</context>
<context>
    <name>OutputPage</name>
    <message>
        <source>&amp;Overwrite original</source>
        <translation>É&amp;craser l&apos;original</translation>
    </message>
    <message>
        <source>Save cleaned images in this fol&amp;der:</source>
        <translation>Enregistrer les images nettoyées dans ce d&amp;ossier&#xa0;:</translation>
    </message>
    <message>
        <source>Add &amp;prefix:</source>
        <translation>Ajouter un préfi&amp;xe&#xa0;:</translation>
    </message>
    <message>
        <source>Add s&amp;uffix:</source>
        <translation>Ajouter un s&amp;uffixe&#xa0;:</translation>
    </message>
    <message>
        <source>C&amp;reate Folder</source>
        <translation>C&amp;réer le dossier</translation>
    </message>
    <message>
        <source>Output Mode:</source>
        <translation>Mode de sortie&#xa0;:</translation>
    </message>
    <message>
        <source>Select output folder:</source>
        <translation>Choisir le dossier de sortie&#xa0;:</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Le dossier %1 n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Le dossier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The prefix %1; it must be a plain part of a file name.</source>
        <translation>Le préfixe %1&#x202f;; il doit être un simple morceau de nom de fichier.</translation>
    </message>
    <message>
        <source>The suffix %1; it must be a plain part of a file name.</source>
        <translation>Le suffixe %1&#x202f;; il doit être un simple morceau de nom de fichier.</translation>
    </message>
    <message>
        <source>Keep the original names</source>
        <translation>Garder les noms d&apos;origine</translation>
    </message>
    <message>
        <source>Numbered: photo-0001, photo-0002 ...</source>
        <translation>Numérotés : photo-0001, photo-0002…</translation>
    </message>
    <message>
        <source>Random names</source>
        <translation>Noms aléatoires</translation>
    </message>
    <message>
        <source>Output na&amp;mes:</source>
        <translation>&amp;Noms des fichiers :</translation>
    </message>
    <message>
        <source>Only cleaned copies get new names: the originals keep theirs.</source>
        <translation>Seules les copies nettoyées reçoivent un nouveau nom : les originaux gardent le leur.</translation>
    </message>
    <message>
        <source>Keep them as they are</source>
        <translation>Les laisser tels quels</translation>
    </message>
    <message>
        <source>Clean them too</source>
        <translation>Les nettoyer aussi</translation>
    </message>
    <message>
        <source>Leave them out</source>
        <translation>Les omettre</translation>
    </message>
    <message>
        <source>Files beside a photo with its name (.xmp, .aae, .thm, .srt, .c2pa) carry its data too.</source>
        <translation>Les fichiers placés à côté d’une photo et portant son nom (.xmp, .aae, .thm, .srt, .c2pa) contiennent aussi ses données.</translation>
    </message>
    <message>
        <source>Side &amp;files:</source>
        <translation>Fichiers &amp;liés :</translation>
    </message>
</context>
<context>
    <name>ProblemFiles</name>
    <message>
        <source>the folder %1 does not exist and cannot be created</source>
        <translation>le dossier %1 n&apos;existe pas et ne peut pas être créé</translation>
    </message>
    <message>
        <source>%1 is taken in %2</source>
        <translation>%1 est déjà pris dans %2</translation>
    </message>
    <message>
        <source>The failed file could not be moved away (%1)</source>
        <translation>Le fichier en échec n&apos;a pas pu être déplacé (%1)</translation>
    </message>
    <message>
        <source>1 problem file was moved to recycle bin.</source>
        <translation>1 fichier à problème a été mis à la corbeille.</translation>
    </message>
    <message>
        <source>%1 problem files were moved to recycle bin.</source>
        <translation>%1 fichiers à problème ont été mis à la corbeille.</translation>
    </message>
    <message>
        <source>1 problem file was moved to the folder %1.</source>
        <translation>1 fichier à problème a été déplacé dans le dossier %1.</translation>
    </message>
    <message>
        <source>1 problem file was moved to the trash.</source>
        <translation>1 fichier à problème a été mis à la corbeille.</translation>
    </message>
    <message>
        <source>%1 problem files were moved to the folder %2.</source>
        <translation>%1 fichiers à problème ont été déplacés dans le dossier %2.</translation>
    </message>
    <message>
        <source>%1 problem files were moved to the trash.</source>
        <translation>%1 fichiers à problème ont été mis à la corbeille.</translation>
    </message>
</context>
<context>
    <name>ProblemReport</name>
    <message>
        <source>Files that could not be cleaned:</source>
        <translation>Fichiers qui n&apos;ont pas pu être nettoyés&#xa0;:</translation>
    </message>
    <message>
        <source>Files that were left out:</source>
        <translation>Fichiers laissés de côté&#xa0;:</translation>
    </message>
    <message>
        <source>The log of the run:
</source>
        <translation>Le journal du traitement&#xa0;:
</translation>
    </message>
    <message>
        <source>(There is no log: the last run reported no problems.)
</source>
        <translation>(Il n&apos;y a pas de journal&#xa0;: le dernier traitement n&apos;a signalé aucun problème.)
</translation>
    </message>
</context>
<context>
    <name>RawFiles</name>
    <message>
        <source>1 file is a camera RAW file</source>
        <translation>1 fichier est un fichier RAW d&apos;appareil photo</translation>
    </message>
    <message>
        <source>%1 files are camera RAW files</source>
        <translation>%1 fichiers sont des fichiers RAW d&apos;appareil photo</translation>
    </message>
    <message>
        <source>: removing all metadata or Exif (with the maker notes) can leave RAW files other than DNG unreadable by raw converters, as ExifTool&apos;s documentation warns. Clean copies and keep the originals.</source>
        <translation>&#xa0;: supprimer toutes les métadonnées ou Exif (avec les notes du fabricant) peut rendre les fichiers RAW autres que DNG illisibles par les logiciels de développement RAW, comme le signale la documentation d&apos;ExifTool. Nettoyez des copies et conservez les originaux.</translation>
    </message>
</context>
<context>
    <name>ReadyPage</name>
    <message>
        <source>Ready to start</source>
        <translation>Prêt à démarrer</translation>
    </message>
    <message>
        <source>The program has now collected enough information to begin processing the images.</source>
        <translation>Le programme dispose maintenant de toutes les informations nécessaires pour traiter les images.</translation>
    </message>
    <message>
        <source>Press &apos;start&apos; to begin!</source>
        <translation>Cliquez sur «&#x202f;Démarrer&#x202f;» pour commencer&#x202f;!</translation>
    </message>
    <message>
        <source>Skip this &amp;page in the future.</source>
        <translation>&amp;Ignorer cette page à l&apos;avenir.</translation>
    </message>
</context>
<context>
    <name>ReadySummary</name>
    <message>
        <source>all metadata ExifTool supports</source>
        <translation>toutes les métadonnées prises en charge par ExifTool</translation>
    </message>
    <message>
        <source>Exif</source>
        <translation>Exif</translation>
    </message>
    <message>
        <source>PS Tag &amp; Thumb</source>
        <translation>Balise PS &amp; miniature</translation>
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
        <translation>Toutes les autres</translation>
    </message>
    <message>
        <source>Exif Thumb</source>
        <translation>Miniature Exif</translation>
    </message>
    <message>
        <source>XMP</source>
        <translation>XMP</translation>
    </message>
    <message>
        <source>ICC Profile</source>
        <translation>Profil ICC</translation>
    </message>
    <message>
        <source>1 image will be cleaned.</source>
        <translation>1 image sera nettoyée.</translation>
    </message>
    <message>
        <source>%1 images will be cleaned.</source>
        <translation>%1 images seront nettoyées.</translation>
    </message>
    <message>
        <source>The originals will be replaced by their cleaned versions; the metadata removed from them cannot be brought back.</source>
        <translation>Les originaux seront remplacés par leurs versions nettoyées&#x202f;; les métadonnées qui en sont retirées ne pourront pas être récupérées.</translation>
    </message>
    <message>
        <source>The cleaned copies go to the folder %1; the originals stay as they are.</source>
        <translation>Les copies nettoyées vont dans le dossier %1&#x202f;; les originaux restent tels quels.</translation>
    </message>
    <message>
        <source>The cleaned copies are saved beside the originals with the prefix &quot;%1&quot;; the originals stay as they are.</source>
        <translation>Les copies nettoyées sont enregistrées à côté des originaux avec le préfixe «&#x202f;%1&#x202f;»&#x202f;; les originaux restent tels quels.</translation>
    </message>
    <message>
        <source>The cleaned copies are saved beside the originals with the suffix &quot;%1&quot;; the originals stay as they are.</source>
        <translation>Les copies nettoyées sont enregistrées à côté des originaux avec le suffixe «&#x202f;%1&#x202f;»&#x202f;; les originaux restent tels quels.</translation>
    </message>
    <message>
        <source>The cleaned files get the file date you set.</source>
        <translation>Les fichiers nettoyés reçoivent la date de fichier que vous avez choisie.</translation>
    </message>
    <message>
        <source>The cleaned files get random file dates.</source>
        <translation>Les fichiers nettoyés reçoivent des dates de fichier aléatoires.</translation>
    </message>
    <message>
        <source>Originals that cannot be cleaned are moved to the recycle bin.</source>
        <translation>Les originaux qui ne peuvent pas être nettoyés sont mis à la corbeille.</translation>
    </message>
    <message>
        <source>Originals that cannot be cleaned are moved to %1.</source>
        <translation>Les originaux qui ne peuvent pas être nettoyés sont déplacés vers %1.</translation>
    </message>
    <message>
        <source>Tiff IFD0</source>
        <translation>Tiff IFD0</translation>
    </message>
    <message>
        <source>Originals that cannot be cleaned are moved to the trash.</source>
        <translation>Les originaux qui ne peuvent pas être nettoyés sont mis à la corbeille.</translation>
    </message>
    <message>
        <source>To be removed: %1.</source>
        <translation>À supprimer&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The cleaned files get the file date %1.</source>
        <translation>Les fichiers nettoyés reçoivent la date de fichier %1.</translation>
    </message>
    <message>
        <source>The copies are numbered in the order of the list: photo-0001, photo-0002 ...</source>
        <translation>Les copies sont numérotées dans l&apos;ordre de la liste : photo-0001, photo-0002…</translation>
    </message>
    <message>
        <source>Each copy gets a random name.</source>
        <translation>Chaque copie reçoit un nom aléatoire.</translation>
    </message>
    <message>
        <source>The images&apos; XMP, THM and SRT side files are cleaned with them; AAE and C2PA are not rewritten.</source>
        <translation>Les fichiers liés XMP, THM et SRT des images sont nettoyés avec elles ; AAE et C2PA ne sont pas réécrits.</translation>
    </message>
    <message>
        <source>No side file is written beside the copies.</source>
        <translation>Aucun fichier lié n’est écrit à côté des copies.</translation>
    </message>
</context>
<context>
    <name>ResetDate</name>
    <message>
        <source>The date and time the cleaned files get (1980 to 2100):</source>
        <translation>La date et l&apos;heure que recevront les fichiers nettoyés (de 1980 à 2100)&#xa0;:</translation>
    </message>
    <message>
        <source>Set Date and Time</source>
        <translation>Définir la date et l&apos;heure</translation>
    </message>
</context>
<context>
    <name>ResultList</name>
    <message>
        <source>This run: %1</source>
        <translation>Ce traitement&#xa0;: %1</translation>
    </message>
    <message>
        <source>The check found nothing identifying.</source>
        <translation>La vérification n&apos;a rien trouvé d&apos;identifiant.</translation>
    </message>
    <message>
        <source>%1 → %2 tags</source>
        <translation>%1 → %2 balises</translation>
    </message>
    <message>
        <source>tags before: %1</source>
        <translation>balises avant&#xa0;: %1</translation>
    </message>
    <message>
        <source>tags left: %1</source>
        <translation>balises restantes&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>%1 cannot be read</source>
        <translation>impossible de lire %1</translation>
    </message>
    <message>
        <source>the settings in %1 cannot be written</source>
        <translation>impossible d&apos;écrire les réglages dans %1</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 est en lecture seule</translation>
    </message>
    <message>
        <source>no private folder could be made in the user&apos;s cache folder</source>
        <translation>impossible de créer un dossier privé dans le dossier de cache de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the settings store is not a regular file</source>
        <translation>le fichier des réglages n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 is larger than %2 KB, far more than Pelaro&apos;s settings take; it was not read, and the default settings are used.</source>
        <translation>%1 dépasse %2 Ko, bien plus que n’en occupent les réglages de Pelaro ; il n’a pas été lu et les réglages par défaut sont utilisés.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 KB, far more than Pelaro&apos;s settings take; it is left as it is.</source>
        <translation>%1 dépasse %2 Ko, bien plus que n’en occupent les réglages de Pelaro ; il est laissé tel quel.</translation>
    </message>
</context>
<context>
    <name>StagingFolders</name>
    <message>
        <source>no private folder could be made</source>
        <translation>aucun dossier privé n&apos;a pu être créé</translation>
    </message>
    <message>
        <source>%1 cannot be made: %2</source>
        <translation>impossible de créer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the lock cannot be taken</source>
        <translation>impossible de prendre le verrou</translation>
    </message>
    <message>
        <source>the output folder was moved or replaced during the run</source>
        <translation>le dossier de sortie a été déplacé ou remplacé pendant l’exécution</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>le dossier est en lecture seule</translation>
    </message>
</context>
<context>
    <name>TextViewer</name>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Rechercher&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>Enregistrer s&amp;ous…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Fichiers texte (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The text could not be saved to %1: %2</source>
        <translation>Le texte n&apos;a pas pu être enregistré dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>no match</source>
        <translation>aucun résultat</translation>
    </message>
    <message>
        <source>(binary data, %1 bytes)</source>
        <translation>(données binaires, %1&#xa0;octets)</translation>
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
        <translation>Exif est le format de métadonnées standard des appareils photo numériques pour enregistrer des informations sur l&apos;image, le lieu, les réglages de l&apos;appareil, etc. On le trouve dans les images JPG, TIFF, PNG, MIFF et HDP, ainsi que dans de nombreuses images RAW basées sur TIFF.</translation>
    </message>
    <message>
        <source>Exif GPS</source>
        <translation>Exif GPS</translation>
    </message>
    <message>
        <source>GeoLocation data is used to store information about the location where the photo was taken. The GPS tags are part of the EXIF standard, and are stored in a separate section within the EXIF information.</source>
        <translation>Les données de géolocalisation enregistrent des informations sur le lieu où la photo a été prise. Les balises GPS font partie de la norme EXIF et sont stockées dans une section à part des informations EXIF.</translation>
    </message>
    <message>
        <source>Exif thumbnail image</source>
        <translation>Miniature Exif</translation>
    </message>
    <message>
        <source>A thumbnail is a small representation of the image that can be used to quickly display a preview of the image.</source>
        <translation>Une miniature est une version réduite de l&apos;image, qui permet d&apos;en afficher rapidement un aperçu.</translation>
    </message>
    <message>
        <source>ICC Color Profile</source>
        <translation>Profil de couleurs ICC</translation>
    </message>
    <message>
        <source>ICC profile information is used in many different file types including JPEG, TIFF, PDF, Photoshop, PNG, MIFF, PICT and some RAW formats. Removing this tag may change the color appearance of the image.</source>
        <translation>Les informations de profil ICC sont utilisées dans de nombreux types de fichiers, dont JPEG, TIFF, PDF, Photoshop, PNG, MIFF, PICT et certains formats RAW. Supprimer cette balise peut modifier le rendu des couleurs de l&apos;image.</translation>
    </message>
    <message>
        <source>XMP</source>
        <translation>XMP</translation>
    </message>
    <message>
        <source>XMP is a metadata format which is being pushed by Adobe. Information in this format can be embedded in many different image file types including JPG, JP2, TIFF, GIF, EPS, PDF, PSD, DNG, PNG, DJVU and MIFF, as well as videos and audio formats.</source>
        <translation>XMP est un format de métadonnées promu par Adobe. Des informations dans ce format peuvent être incorporées dans de nombreux types de fichiers image, dont JPG, JP2, TIFF, GIF, EPS, PDF, PSD, DNG, PNG, DJVU et MIFF, ainsi que dans des formats vidéo et audio.</translation>
    </message>
    <message>
        <source>IPTC</source>
        <translation>IPTC</translation>
    </message>
    <message>
        <source>This is an older meta information format that is slowly being phased out in favor of XMP. IPTC information may be embedded in JPG, TIFF, PNG, MIFF, PS, PDF, PSD and DNG images.</source>
        <translation>Il s&apos;agit d&apos;un ancien format de métadonnées, progressivement abandonné au profit de XMP. Des informations IPTC peuvent être incorporées dans les images JPG, TIFF, PNG, MIFF, PS, PDF, PSD et DNG.</translation>
    </message>
    <message>
        <source>All other supported</source>
        <translation>Toutes les autres prises en charge</translation>
    </message>
    <message>
        <source>This includes the Jpeg Comment, AFCP, CanonVRD, FotoStation, PhotoMechanic, MIE, Ducky and MakerNotes.</source>
        <translation>Cela comprend le commentaire JPEG, AFCP, CanonVRD, FotoStation, PhotoMechanic, MIE, Ducky et les MakerNotes.</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Préfixe</translation>
    </message>
    <message>
        <source>The prefix text is added IN FRONT of the current filename, in order to create a new image file.</source>
        <translation>Le préfixe est ajouté AVANT le nom de fichier actuel, pour créer un nouveau fichier image.</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Suffixe</translation>
    </message>
    <message>
        <source>The suffix text is added AFTER of the current filename, in order to create a new image file.</source>
        <translation>Le suffixe est ajouté APRÈS le nom de fichier actuel, pour créer un nouveau fichier image.</translation>
    </message>
    <message>
        <source>Photoshop Tag &amp; Thumbnail</source>
        <translation>Balise et miniature Photoshop</translation>
    </message>
    <message>
        <source>Photoshop tags are found in PSD files, as well as inside embedded Photoshop information in many other file types (JPEG, TIFF, PDF, PNG to name a few). Removing this tag will also remove the IPTC tag.</source>
        <translation>Les balises Photoshop se trouvent dans les fichiers PSD, ainsi que dans les informations Photoshop incorporées à de nombreux autres types de fichiers (JPEG, TIFF, PDF, PNG, entre autres). Supprimer cette balise supprime aussi la balise IPTC.</translation>
    </message>
    <message>
        <source>Remove all supported tags</source>
        <translation>Supprimer toutes les balises prises en charge</translation>
    </message>
    <message>
        <source>Use this option to make sure that you remove as much metadata information as possible! There is one exception: The Adobe APP14 is not removed because doing so may change the image apperance.</source>
        <translation>Utilisez cette option pour supprimer le plus de métadonnées possible&#x202f;! Il y a une exception&#xa0;: la balise Adobe APP14 n&apos;est pas supprimée, car cela pourrait modifier l&apos;aspect de l&apos;image.</translation>
    </message>
    <message>
        <source>Obfuscate file dates</source>
        <translation>Masquer les dates des fichiers</translation>
    </message>
    <message>
        <source>The date of the image file can potentially reveal information about when the image was taken and/or modified. This option will set the file&apos;s Created, Modified and Accessed dates to a new date (defaults: 1980-2010 for random dates and 1980-01-01 00:00:00 for the specific date). Please note that dates may change when the file is later altered, move, copied etc.</source>
        <translation>La date du fichier image peut révéler quand l&apos;image a été prise ou modifiée. Cette option remplace les dates de création, de modification et d&apos;accès du fichier par une nouvelle date (par défaut&#xa0;: entre 1980 et 2010 pour une date aléatoire, 1980-01-01 00:00:00 pour une date précise). Notez que ces dates peuvent changer si le fichier est ensuite modifié, déplacé, copié, etc.</translation>
    </message>
    <message>
        <source>Move erroneous files</source>
        <translation>Déplacer les fichiers en erreur</translation>
    </message>
    <message>
        <source>If there was an error and the file could not be processed (as indicated by the logs), this allows you to move the original file to a folder or delete it. Note that if you choose to move the file to a folder, and another file with the same name already exists, the file will not be moved. Note: This does not apply to warnings, only errors. Files with warnings will still be processed, but may be visible in the logs.</source>
        <translation>Si une erreur s&apos;est produite et que le fichier n&apos;a pas pu être traité (comme l&apos;indiquent les journaux), cette option permet de déplacer le fichier original vers un dossier ou de le supprimer. Si vous choisissez de le déplacer vers un dossier où un fichier du même nom existe déjà, il ne sera pas déplacé. Remarque&#xa0;: cela ne concerne que les erreurs, pas les avertissements. Les fichiers qui ont provoqué un avertissement sont tout de même traités, mais peuvent apparaître dans les journaux.</translation>
    </message>
    <message>
        <source>GeoTIFF</source>
        <translation>GeoTIFF</translation>
    </message>
    <message>
        <source>GeoLocation data is used to store information about the location where the photo was taken. GeoTIFF is used by TIFF files or image formats based on the TIFF file format.</source>
        <translation>Les données de géolocalisation enregistrent des informations sur le lieu où la photo a été prise. GeoTIFF est utilisé par les fichiers TIFF et les formats d&apos;image basés sur TIFF.</translation>
    </message>
    <message>
        <source>Adobe APP14</source>
        <translation>Adobe APP14</translation>
    </message>
    <message>
        <source>This tag is present in JPEG files and contains encoding information. If removed, the image apperance may be altered. Because of this it is not recommended to remove. It contains no personal information, but does indicate that an Adobe product has been used.</source>
        <translation>Cette balise se trouve dans les fichiers JPEG et contient des informations d&apos;encodage. La supprimer peut modifier l&apos;aspect de l&apos;image&#x202f;; c&apos;est pourquoi il est déconseillé de la supprimer. Elle ne contient aucune information personnelle, mais indique qu&apos;un produit Adobe a été utilisé.</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>Ajouter des images</translation>
    </message>
    <message>
        <source>Add Images from Folder</source>
        <translation>Ajouter les images d&apos;un dossier</translation>
    </message>
    <message>
        <source>Same as above, but you choose a folder and the program will add all images found in this folder and its sub-folders.</source>
        <translation>Comme ci-dessus, mais vous choisissez un dossier et le programme ajoute toutes les images qu&apos;il contient, sous-dossiers compris.</translation>
    </message>
    <message>
        <source>Keep image orientation</source>
        <translation>Conserver l&apos;orientation de l&apos;image</translation>
    </message>
    <message>
        <source>A photo taken with the camera turned is stored on its side, with a tag (Orientation) that tells viewers to turn it upright. Removing all metadata removes that tag too, and the photo then appears on its side. When this is ticked, the Orientation tag is written back into the cleaned file, and nothing else is kept.</source>
        <translation>Une photo prise avec l&apos;appareil tourné est enregistrée couchée, avec une balise (Orientation) qui indique aux visionneuses de la redresser. Supprimer toutes les métadonnées supprime aussi cette balise, et la photo apparaît alors couchée. Si cette case est cochée, la balise Orientation est réécrite dans le fichier nettoyé, et rien d&apos;autre n&apos;est conservé.</translation>
    </message>
    <message>
        <source>Clear the file list</source>
        <translation>Vider la liste des fichiers</translation>
    </message>
    <message>
        <source>Remove selected files</source>
        <translation>Retirer les fichiers sélectionnés</translation>
    </message>
    <message>
        <source>Browse for a folder to put the cleaned images in...</source>
        <translation>Choisir un dossier où placer les images nettoyées…</translation>
    </message>
    <message>
        <source>Remove Tiff IFD0 data</source>
        <translation>Supprimer les données Tiff IFD0</translation>
    </message>
    <message>
        <source>Tiff images can contain information in the first data chunk (IFD0), separate from other tags. This applies to TIFF files as well as image types based on the TIFF file format: ARQ, ARW, CR2, DNG, ERF, EXIF, FFF, HDP, WDP, JXR, IIQ, MEF, MOS, NEF, NRW, ORF, ORI, PEF, RW2, RWL, SR2 &amp; SRW.</source>
        <translation>Les images Tiff peuvent contenir des informations dans le premier bloc de données (IFD0), séparé des autres balises. Cela concerne les fichiers TIFF ainsi que les types d&apos;images fondés sur le format TIFF&#xa0;: ARQ, ARW, CR2, DNG, ERF, EXIF, FFF, HDP, WDP, JXR, IIQ, MEF, MOS, NEF, NRW, ORF, ORI, PEF, RW2, RWL, SR2 &amp; SRW.</translation>
    </message>
    <message>
        <source>Click here to add images, or drag and drop them onto the file list to the right.<byte value="xd"/>
<byte value="xd"/>
This program is primarily designed to work on JPEG images, but also works with other file formats, including: ARQ, ARW, CR2, CR3, CRW, CIFF, CS1, DCP, DNG, EPS, EPSF, FFF, FLIF, IND, INSP, ERF, HDP, HEIC, HEIF, WDP, JP2, JPX, JPEG, JXL, MEF, MIE, MOS, MPO, MRW, NEF, NRW, ORF, ORI, PEF, PS, PSB, RAF, RAW, RW2, RWL, SR2, SRW, THM, TIFF, VRD, X3F, WebP, AVIF, GIF &amp; APNG.<byte value="xd"/>
<byte value="xd"/>
Videos (MP4, MOV, M4V, 3GP &amp; 3G2) are cleaned of their metadata (GPS, dates, device, XMP), not re-encoded: the picture and sound stay exactly as they are.</source>
        <translation>Cliquez ici pour ajouter des images, ou faites-les glisser sur la liste de fichiers à droite.<byte value="xd"/>
<byte value="xd"/>
Ce programme est conçu avant tout pour les images JPEG, mais il fonctionne aussi avec d&apos;autres formats de fichiers, notamment&#xa0;: ARQ, ARW, CR2, CR3, CRW, CIFF, CS1, DCP, DNG, EPS, EPSF, FFF, FLIF, IND, INSP, ERF, HDP, HEIC, HEIF, WDP, JP2, JPX, JPEG, JXL, MEF, MIE, MOS, MPO, MRW, NEF, NRW, ORF, ORI, PEF, PS, PSB, RAF, RAW, RW2, RWL, SR2, SRW, THM, TIFF, VRD, X3F, WebP, AVIF, GIF &amp; APNG.<byte value="xd"/>
<byte value="xd"/>
Les vidéos (MP4, MOV, M4V, 3GP &amp; 3G2) sont débarrassées de leurs métadonnées (GPS, dates, appareil, XMP) sans être réencodées&#xa0;: l&apos;image et le son restent exactement tels quels.</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>the recycle bin refused it</source>
        <translation>la corbeille l&apos;a refusé</translation>
    </message>
    <message>
        <source>no home folder to keep a trash in</source>
        <translation>aucun dossier personnel où garder une corbeille</translation>
    </message>
    <message>
        <source>the trash folder %1 cannot be used</source>
        <translation>le dossier de corbeille %1 est inutilisable</translation>
    </message>
    <message>
        <source>no free name in the trash %1</source>
        <translation>aucun nom libre dans la corbeille %1</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <source>Welcome to Pelaro!</source>
        <translation>Bienvenue dans Pelaro&#x202f;!</translation>
    </message>
    <message>
        <source>This program deletes metadata tags and thumbnails from inside image files. This helps to protect your online privacy, as well as saving disk space. Click &apos;next&apos; to begin.</source>
        <translation>Ce programme supprime les balises de métadonnées et les miniatures contenues dans les fichiers image. Cela aide à protéger votre vie privée en ligne, tout en économisant de l&apos;espace disque. Cliquez sur «&#x202f;Suivant&#x202f;» pour commencer.</translation>
    </message>
    <message>
        <source>Homepage:</source>
        <translation>Site web&#xa0;:</translation>
    </message>
</context>
<context>
    <name>WhatIsLeft</name>
    <message>
        <source>%1 tags in %2</source>
        <translation>%1 balises dans %2</translation>
    </message>
    <message>
        <source>kept by your choice</source>
        <translation>conservé selon votre choix</translation>
    </message>
    <message>
        <source>could not be removed (%1)</source>
        <translation>n&apos;a pas pu être supprimé (%1)</translation>
    </message>
    <message>
        <source>an attribute the file system keeps beside the file, not image metadata</source>
        <translation>un attribut que le système de fichiers garde à côté du fichier, pas une métadonnée de l&apos;image</translation>
    </message>
    <message>
        <source>part of the RAW format</source>
        <translation>fait partie du format RAW</translation>
    </message>
    <message>
        <source>part of the TIFF structure</source>
        <translation>fait partie de la structure TIFF</translation>
    </message>
    <message>
        <source>ExifTool left it in the file although its category was ticked</source>
        <translation>ExifTool l&apos;a laissé dans le fichier alors que sa catégorie était cochée</translation>
    </message>
    <message>
        <source>1 file still holds identifying metadata.</source>
        <translation>1 fichier contient encore des métadonnées identifiantes.</translation>
    </message>
    <message>
        <source>%1 files still hold identifying metadata.</source>
        <translation>%1 fichiers contiennent encore des métadonnées identifiantes.</translation>
    </message>
    <message>
        <source>All cleaned files are free of identifying metadata.</source>
        <translation>Aucun fichier nettoyé ne contient de métadonnées identifiantes.</translation>
    </message>
    <message>
        <source>No file that could be checked holds identifying metadata.</source>
        <translation>Aucun des fichiers vérifiables ne contient de métadonnées identifiantes.</translation>
    </message>
    <message>
        <source>1 file could not be checked.</source>
        <translation>1 fichier n&apos;a pas pu être vérifié.</translation>
    </message>
    <message>
        <source>%1 files could not be checked.</source>
        <translation>%1 fichiers n&apos;ont pas pu être vérifiés.</translation>
    </message>
    <message>
        <source>could not be checked: %1</source>
        <translation>n&apos;a pas pu être vérifié&#xa0;: %1</translation>
    </message>
    <message>
        <source>1 file holds nothing identifying.</source>
        <translation>1 fichier ne contient rien d&apos;identifiant.</translation>
    </message>
    <message>
        <source>%1 files hold nothing identifying.</source>
        <translation>%1 fichiers ne contiennent rien d&apos;identifiant.</translation>
    </message>
    <message>
        <source>comment</source>
        <translation>commentaire</translation>
    </message>
    <message>
        <source>content credentials</source>
        <translation>informations d&apos;identification du contenu</translation>
    </message>
    <message>
        <source>date</source>
        <translation>date</translation>
    </message>
    <message>
        <source>device</source>
        <translation>appareil</translation>
    </message>
    <message>
        <source>download origin</source>
        <translation>origine du téléchargement</translation>
    </message>
    <message>
        <source>edit history</source>
        <translation>historique des modifications</translation>
    </message>
    <message>
        <source>embedded image</source>
        <translation>image incorporée</translation>
    </message>
    <message>
        <source>generator text</source>
        <translation>texte du logiciel générateur</translation>
    </message>
    <message>
        <source>identifier</source>
        <translation>identifiant</translation>
    </message>
    <message>
        <source>location</source>
        <translation>lieu</translation>
    </message>
    <message>
        <source>person</source>
        <translation>personne</translation>
    </message>
    <message>
        <source>trailing data</source>
        <translation>données en fin de fichier</translation>
    </message>
    <message>
        <source>ExifTool cannot remove it from this kind of file</source>
        <translation>ExifTool ne peut pas le supprimer de ce type de fichier</translation>
    </message>
    <message>
        <source>ExifTool %1 or newer removes it</source>
        <translation>ExifTool %1 ou plus récent le supprime</translation>
    </message>
    <message>
        <source>ExifTool %1 or newer removes it; this is %2</source>
        <translation>ExifTool %1 ou plus récent le supprime&#x202f;; celui-ci est en version %2</translation>
    </message>
    <message>
        <source>1 file keeps data you chose to keep.</source>
        <translation>1 fichier conserve des données que vous avez choisi de garder.</translation>
    </message>
    <message>
        <source>%1 files keep data you chose to keep.</source>
        <translation>%1 fichiers conservent des données que vous avez choisi de garder.</translation>
    </message>
    <message>
        <source>1 file holds data that could not be removed.</source>
        <translation>1 fichier contient des données qui n&apos;ont pas pu être supprimées.</translation>
    </message>
    <message>
        <source>%1 files hold data that could not be removed.</source>
        <translation>%1 fichiers contiennent des données qui n&apos;ont pas pu être supprimées.</translation>
    </message>
    <message>
        <source>The check was stopped before 1 file was read.</source>
        <translation>La vérification a été arrêtée avant la lecture d&apos;1 fichier.</translation>
    </message>
    <message>
        <source>The check was stopped before %1 files were read.</source>
        <translation>La vérification a été arrêtée avant la lecture de %1 fichiers.</translation>
    </message>
    <message>
        <source>part of the video&apos;s structure</source>
        <translation>fait partie de la structure de la vidéo</translation>
    </message>
    <message>
        <source>cleaning removes it</source>
        <translation>le nettoyage le supprime</translation>
    </message>
    <message>
        <source>part of the Photoshop file&apos;s structure</source>
        <translation>fait partie de la structure du fichier Photoshop</translation>
    </message>
    <message>
        <source>ExifTool cannot remove a segment inside the image data</source>
        <translation>ExifTool ne peut pas supprimer un segment situé dans les données de l&apos;image</translation>
    </message>
    <message>
        <source>metadata inside the image data</source>
        <translation>métadonnées dans les données de l&apos;image</translation>
    </message>
    <message>
        <source>the file name holds a date</source>
        <translation>le nom du fichier contient une date</translation>
    </message>
</context>
<context>
    <name>WhatIsLeftCheck</name>
    <message>
        <source>ExifTool gave no information about this file</source>
        <translation>ExifTool n&apos;a donné aucune information sur ce fichier</translation>
    </message>
    <message>
        <source>ExifTool&apos;s answer could not be read (%1)</source>
        <translation>La réponse d&apos;ExifTool n&apos;a pas pu être lue (%1)</translation>
    </message>
    <message>
        <source>ExifTool ended abnormally while reading this file</source>
        <translation>ExifTool s&apos;est terminé anormalement pendant la lecture de ce fichier</translation>
    </message>
    <message>
        <source>ExifTool made no progress on this file for too long and was stopped</source>
        <translation>ExifTool n&apos;a plus progressé sur ce fichier depuis trop longtemps et a été arrêté</translation>
    </message>
    <message>
        <source>ExifTool could not be started (%1)</source>
        <translation>Impossible de démarrer ExifTool (%1)</translation>
    </message>
    <message>
        <source>The check was not sent to ExifTool (%1)</source>
        <translation>La vérification n&apos;a pas été transmise à ExifTool (%1)</translation>
    </message>
    <message>
        <source>it is not a regular file (a FIFO, a device or a socket)</source>
        <translation>ce n&apos;est pas un fichier ordinaire (un FIFO, un périphérique ou un socket)</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>The settings could not be saved (%1). The settings saved before are kept.</source>
        <translation>Les réglages n&apos;ont pas pu être enregistrés (%1). Les réglages enregistrés précédemment sont conservés.</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Suivant &gt;</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Start &gt;</source>
        <translation>&amp;Démarrer &gt;</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Choose Image Files</source>
        <translation>Choisir les fichiers image</translation>
    </message>
    <message>
        <source>Add the images you want to clean. When you are ready, click &apos;next&apos; to continue to the output page.</source>
        <translation>Ajoutez les images à nettoyer. Quand vous êtes prêt, cliquez sur «&#x202f;Suivant&#x202f;» pour passer à la page de sortie.</translation>
    </message>
    <message>
        <source>Options (1/3)</source>
        <translation>Options (1/3)</translation>
    </message>
    <message>
        <source>Decide where and how to save the cleaned files. Click &apos;next&apos; to continue to the second options page.</source>
        <translation>Choisissez où et comment enregistrer les fichiers nettoyés. Cliquez sur «&#x202f;Suivant&#x202f;» pour passer à la deuxième page d&apos;options.</translation>
    </message>
    <message>
        <source>Options (2/3)</source>
        <translation>Options (2/3)</translation>
    </message>
    <message>
        <source>Decide which metadata tags you want to remove.</source>
        <translation>Choisissez les balises de métadonnées à supprimer.</translation>
    </message>
    <message>
        <source>Options (3/3)</source>
        <translation>Options (3/3)</translation>
    </message>
    <message>
        <source>Set additional options and processing rules.</source>
        <translation>Définissez les options supplémentaires et les règles de traitement.</translation>
    </message>
    <message>
        <source>Ready to Start</source>
        <translation>Prêt à démarrer</translation>
    </message>
    <message>
        <source>The wizard has now collected enough information to begin processing the images!</source>
        <translation>L&apos;assistant dispose maintenant de toutes les informations nécessaires pour traiter les images&#x202f;!</translation>
    </message>
    <message>
        <source>Cleaning Images</source>
        <translation>Nettoyage des images</translation>
    </message>
    <message>
        <source>Please wait while the images are being processed...</source>
        <translation>Veuillez patienter pendant le traitement des images…</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>The wizard has finished cleaning the images! Press the exit button to quit, or the back button to process more files.</source>
        <translation>L&apos;assistant a fini de nettoyer les images&#x202f;! Cliquez sur «&#x202f;Quitter&#x202f;» pour fermer le programme, ou sur «&#x202f;Précédent&#x202f;» pour traiter d&apos;autres fichiers.</translation>
    </message>
    <message>
        <source>Error %1: %2</source>
        <translation>Erreur %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>No images are listed.</source>
        <translation>Aucune image dans la liste.</translation>
    </message>
    <message>
        <source>The output folder, prefix or suffix is empty.</source>
        <translation>Le dossier de sortie, le préfixe ou le suffixe est vide.</translation>
    </message>
    <message>
        <source>No kind of metadata is chosen for removal.</source>
        <translation>Aucun type de métadonnées n&apos;est choisi pour la suppression.</translation>
    </message>
    <message>
        <source>Problem Log</source>
        <translation>Journal des problèmes</translation>
    </message>
    <message>
        <source>What Is Left</source>
        <translation>Ce qui reste</translation>
    </message>
    <message>
        <source>Do you want to close Pelaro?</source>
        <translation>Voulez-vous fermer Pelaro&#x202f;?</translation>
    </message>
    <message>
        <source>The desktop has no program to open this folder:

%1

Copy its path to the clipboard?</source>
        <translation>Le bureau n&apos;a aucun programme pour ouvrir ce dossier&#xa0;:

%1

Copier son chemin dans le presse-papiers&#x202f;?</translation>
    </message>
</context>
<context>
    <name>frmReport</name>
    <message>
        <source>Metadata Viewer - %1</source>
        <translation>Visionneuse de métadonnées - %1</translation>
    </message>
</context>
<context>
    <name>pelaro-cli</name>
    <message>
        <source>The output exists already and was kept (--yes replaces it)</source>
        <translation>La sortie existe déjà et a été gardée (--yes la remplace)</translation>
    </message>
    <message>
        <source>Listed more than once, cleaned once</source>
        <translation>Présent plusieurs fois dans la liste, nettoyé une seule fois</translation>
    </message>
    <message>
        <source>Not started: the run was interrupted</source>
        <translation>Non commencé&#xa0;: le traitement a été interrompu</translation>
    </message>
    <message>
        <source>Interrupted before anything was cleaned.</source>
        <translation>Interrompu avant que quoi que ce soit ait été nettoyé.</translation>
    </message>
    <message>
        <source>Stopping: no new file is started; the files in hand are being finished.</source>
        <translation>Arrêt&#xa0;: aucun nouveau fichier n&apos;est commencé&#x202f;; les fichiers en cours sont terminés.</translation>
    </message>
    <message>
        <source>The output exists already and would be kept (--yes replaces it)</source>
        <translation>La sortie existe déjà et serait gardée (--yes la remplace)</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (exists; kept without --yes)</source>
        <translation>%1 -&gt; %2 (existe&#x202f;; gardé sans --yes)</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (replaces the existing file)</source>
        <translation>%1 -&gt; %2 (remplace le fichier existant)</translation>
    </message>
    <message>
        <source>Dry run, nothing was written. Files to clean: %1.</source>
        <translation>Essai à blanc, rien n&apos;a été écrit. Fichiers à nettoyer&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 still holds identifying metadata: %2</source>
        <translation>%1 contient encore des métadonnées identifiantes&#xa0;: %2</translation>
    </message>
    <message>
        <source>not cleaned: %1: %2</source>
        <translation>non nettoyé&#xa0;: %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>kept: %1 exists already (--yes replaces it)</source>
        <translation>gardé&#xa0;: %1 existe déjà (--yes le remplace)</translation>
    </message>
    <message>
        <source>Files cleaned: %1</source>
        <translation>Fichiers nettoyés&#xa0;: %1</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>en échec&#xa0;: %1</translation>
    </message>
    <message>
        <source>skipped: %1</source>
        <translation>ignorés&#xa0;: %1</translation>
    </message>
    <message>
        <source>existing outputs kept: %1</source>
        <translation>sorties existantes gardées&#xa0;: %1</translation>
    </message>
    <message>
        <source>not started: %1</source>
        <translation>non commencés&#xa0;: %1</translation>
    </message>
    <message>
        <source> (%1 s).</source>
        <translation> (%1 s).</translation>
    </message>
    <message>
        <source>Cancelled: %1</source>
        <translation>Annulés&#xa0;: %1</translation>
    </message>
    <message>
        <source>Problem log: %1</source>
        <translation>Journal des problèmes&#xa0;: %1</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show Pelaro&apos;s version and the ExifTool it runs, and exit.</source>
        <translation>Afficher la version de Pelaro et l&apos;ExifTool qu&apos;il utilise, puis quitter.</translation>
    </message>
    <message>
        <source>Clean the originals in place.</source>
        <translation>Nettoyer les originaux sur place.</translation>
    </message>
    <message>
        <source>Write the cleaned copies into DIR (made when missing).</source>
        <translation>Écrire les copies nettoyées dans DIR (créé s&apos;il n&apos;existe pas).</translation>
    </message>
    <message>
        <source>Write each cleaned copy beside its original, named TEXT and the original&apos;s name.</source>
        <translation>Écrire chaque copie nettoyée à côté de son original, nommée TEXT suivi du nom de l&apos;original.</translation>
    </message>
    <message>
        <source>Write each cleaned copy beside its original, named the original&apos;s name with TEXT before the extension. The default, with &quot;_cleaned&quot;. At most one of --overwrite, --folder, --prefix and --suffix.</source>
        <translation>Écrire chaque copie nettoyée à côté de son original, nommée d&apos;après l&apos;original avec TEXT avant l&apos;extension. C&apos;est le comportement par défaut, avec «&#x202f;_cleaned&#x202f;». Au plus une option parmi --overwrite, --folder, --prefix et --suffix.</translation>
    </message>
    <message>
        <source>The kinds of metadata to remove, comma-separated: all (the default: everything the window&apos;s &quot;All supported&quot; removes), or any of %1, which work as the window&apos;s boxes. For check: what was removed on purpose; the rest counts as kept by choice.</source>
        <translation>Les types de métadonnées à supprimer, séparés par des virgules&#xa0;: all (par défaut&#xa0;: tout ce que supprime «&#x202f;Toutes celles prises en charge&#x202f;» dans la fenêtre), ou n&apos;importe lesquels parmi %1, qui agissent comme les cases de la fenêtre. Pour check&#xa0;: ce qui a été supprimé volontairement&#x202f;; le reste compte comme conservé par choix.</translation>
    </message>
    <message>
        <source>Do not clean a file about which ExifTool has a minor warning.</source>
        <translation>Ne pas nettoyer un fichier pour lequel ExifTool émet un avertissement mineur.</translation>
    </message>
    <message>
        <source>Give each cleaned file a random date (random), or the date WHEN, &quot;YYYY-MM-DD HH:MM:SS&quot; (years 1980 to 2100).</source>
        <translation>Donner à chaque fichier nettoyé une date aléatoire (random) ou la date WHEN, &quot;YYYY-MM-DD HH:MM:SS&quot; (années 1980 à 2100).</translation>
    </message>
    <message>
        <source>Move the originals ExifTool could not read to the trash (trash) or into DIR (write ./trash for a folder of that name).</source>
        <translation>Déplacer les originaux qu&apos;ExifTool n&apos;a pas pu lire vers la corbeille (trash) ou dans DIR (écrivez ./trash pour un dossier portant ce nom).</translation>
    </message>
    <message>
        <source>Write a photo&apos;s orientation back after removing Exif, so it stays upright (the default).</source>
        <translation>Réécrire l&apos;orientation d&apos;une photo après la suppression d&apos;Exif, pour qu&apos;elle reste droite (par défaut).</translation>
    </message>
    <message>
        <source>Remove the orientation with the rest of Exif.</source>
        <translation>Supprimer l&apos;orientation avec le reste d&apos;Exif.</translation>
    </message>
    <message>
        <source>Start from the window&apos;s stored settings instead of its first-run options (settings.ini beside pelaro-cli when a PORTABLE file is there, otherwise the user&apos;s settings). Options given as well override them.</source>
        <translation>Partir des réglages enregistrés de la fenêtre plutôt que de ses options du premier lancement (settings.ini à côté de pelaro-cli si un fichier PORTABLE s&apos;y trouve, sinon les réglages de l&apos;utilisateur). Les options données en plus les remplacent.</translation>
    </message>
    <message>
        <source>Run N ExifTool processes side by side (default: one per processor core).</source>
        <translation>Exécuter N processus ExifTool en parallèle (par défaut&#xa0;: un par cœur de processeur).</translation>
    </message>
    <message>
        <source>Also take the paths listed in FILE, one a line (- reads standard input).</source>
        <translation>Prendre aussi les chemins listés dans FILE, un par ligne (- lit l&apos;entrée standard).</translation>
    </message>
    <message>
        <source>The --files-from list separates its paths with NUL characters.</source>
        <translation>La liste de --files-from sépare ses chemins par des caractères NUL.</translation>
    </message>
    <message>
        <source>Print each input and the output it would get; write nothing.</source>
        <translation>Afficher chaque entrée et la sortie qu&apos;elle recevrait&#x202f;; ne rien écrire.</translation>
    </message>
    <message>
        <source>Replace cleaned copies that exist already. Without it they are kept and reported as declined; pelaro-cli never asks.</source>
        <translation>Remplacer les copies nettoyées qui existent déjà. Sans cette option, elles sont gardées et signalées comme declined&#x202f;; pelaro-cli ne pose jamais de question.</translation>
    </message>
    <message>
        <source>Print JSON Lines on standard output: one object per file, then a summary object (show: ExifTool&apos;s JSON).</source>
        <translation>Écrire des JSON Lines sur la sortie standard&#xa0;: un objet par fichier, puis un objet de synthèse (show&#xa0;: le JSON d&apos;ExifTool).</translation>
    </message>
    <message>
        <source>No progress bar and no summary (check: no report; the exit code tells).</source>
        <translation>Ni barre de progression ni synthèse (check&#xa0;: aucun rapport&#x202f;; le code de sortie suffit).</translation>
    </message>
    <message>
        <source>Files and folders.</source>
        <translation>Fichiers et dossiers.</translation>
    </message>
    <message>
        <source>--remove needs at least one kind of metadata</source>
        <translation>--remove demande au moins un type de métadonnées</translation>
    </message>
    <message>
        <source>--remove: &quot;all&quot; cannot be combined with other kinds; list them one by one</source>
        <translation>--remove&#xa0;: «&#x202f;all&#x202f;» ne peut pas être combiné avec d&apos;autres types&#x202f;; indiquez-les un par un</translation>
    </message>
    <message>
        <source>--remove: &quot;%1&quot; is no kind of metadata; use all or any of %2</source>
        <translation>--remove&#xa0;: «&#x202f;%1&#x202f;» n&apos;est pas un type de métadonnées&#x202f;; utilisez all ou n&apos;importe lesquels parmi %2</translation>
    </message>
    <message>
        <source>--reset-dates: &quot;%1&quot; is neither random nor a date in the form &quot;YYYY-MM-DD HH:MM:SS&quot;</source>
        <translation>--reset-dates&#xa0;: «&#x202f;%1&#x202f;» n&apos;est ni random ni une date de la forme &quot;YYYY-MM-DD HH:MM:SS&quot;</translation>
    </message>
    <message>
        <source>--reset-dates: &quot;%1&quot; is not a date of the calendar</source>
        <translation>--reset-dates&#xa0;: «&#x202f;%1&#x202f;» n&apos;est pas une date du calendrier</translation>
    </message>
    <message>
        <source>--reset-dates: the year must be from %1 to %2</source>
        <translation>--reset-dates&#xa0;: l&apos;année doit être comprise entre %1 et %2</translation>
    </message>
    <message>
        <source>no kind of metadata is chosen for removal</source>
        <translation>aucun type de métadonnées n&apos;est choisi pour la suppression</translation>
    </message>
    <message>
        <source>the output folder is empty</source>
        <translation>le dossier de sortie est vide</translation>
    </message>
    <message>
        <source>the prefix is empty</source>
        <translation>le préfixe est vide</translation>
    </message>
    <message>
        <source>the suffix is empty</source>
        <translation>le suffixe est vide</translation>
    </message>
    <message>
        <source>choose one of --overwrite, --folder, --prefix and --suffix, not %1</source>
        <translation>choisissez une seule option parmi --overwrite, --folder, --prefix et --suffix, pas %1</translation>
    </message>
    <message>
        <source>--folder needs a folder</source>
        <translation>--folder demande un dossier</translation>
    </message>
    <message>
        <source>--folder: %1 is not a folder</source>
        <translation>--folder&#xa0;: %1 n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>--on-fail needs trash or a folder</source>
        <translation>--on-fail demande trash ou un dossier</translation>
    </message>
    <message>
        <source>--keep-orientation and --no-keep-orientation contradict each other</source>
        <translation>--keep-orientation et --no-keep-orientation se contredisent</translation>
    </message>
    <message>
        <source>%1 does not apply to %2</source>
        <translation>%1 ne s&apos;applique pas à %2</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 est indiqué plusieurs fois</translation>
    </message>
    <message>
        <source>an empty path was given</source>
        <translation>un chemin vide a été indiqué</translation>
    </message>
    <message>
        <source>show takes exactly one file</source>
        <translation>show prend exactement un fichier</translation>
    </message>
    <message>
        <source>--files-from needs a file, or - for standard input</source>
        <translation>--files-from demande un fichier, ou - pour l&apos;entrée standard</translation>
    </message>
    <message>
        <source>--null applies only with --files-from</source>
        <translation>--null ne s&apos;applique qu&apos;avec --files-from</translation>
    </message>
    <message>
        <source>no files or folders given</source>
        <translation>aucun fichier ni dossier indiqué</translation>
    </message>
    <message>
        <source>--jobs takes a number from 1 to %1, not &quot;%2&quot;</source>
        <translation>--jobs prend un nombre de 1 à %1, pas «&#x202f;%2&#x202f;»</translation>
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
Sortie&#xa0;:
  clean affiche le chemin de chaque copie nettoyée sur la sortie standard, un par
  ligne&#x202f;; avec --dry-run, «&#x202f;INPUT -&gt; OUTPUT&#x202f;» pour chaque fichier à la place. Les
  problèmes, la barre de progression (dans un terminal) et la synthèse vont sur la
  sortie d&apos;erreur. Avec --json, la sortie standard contient un objet par fichier
  (&quot;type&quot;: &quot;file&quot;, input, output, status&#xa0;: cleaned, failed, skipped, declined,
  duplicate ou cancelled, error, findings) et un dernier objet avec
  &quot;type&quot;: &quot;summary&quot;.

Codes de sortie&#xa0;:
  0    chaque fichier a été nettoyé (une sortie existante gardée sans --yes compte
       comme faite)&#x202f;; check&#xa0;: rien d&apos;identifiant n&apos;a été trouvé
  1    des fichiers ont échoué ou ont été ignorés&#x202f;; show&#xa0;: le fichier n&apos;a pas pu être
       lu&#x202f;; check&#xa0;: des métadonnées identifiantes ont été trouvées, ou un fichier n&apos;a
       pas pu être vérifié
  2    erreur d&apos;utilisation, ExifTool absent ou trop ancien, ou traitement qui n&apos;a
       pas pu démarrer
  130  interrompu (Ctrl-C, SIGINT ou SIGTERM)&#xa0;: aucun nouveau fichier n&apos;a été
       commencé et les fichiers en cours ont été terminés

Environnement&#xa0;:
  PELARO_EXIFTOOL  le programme ExifTool à exécuter&#x202f;; sinon exiftool à côté de
                   pelaro-cli, puis dans le PATH
</translation>
    </message>
    <message>
        <source>PELARO_EXIFTOOL names %1, which is no program that can be run</source>
        <translation>PELARO_EXIFTOOL désigne %1, qui n&apos;est pas un programme exécutable</translation>
    </message>
    <message>
        <source>ExifTool at %1 could not be run: %2</source>
        <translation>Impossible d&apos;exécuter ExifTool (%1)&#xa0;: %2</translation>
    </message>
    <message>
        <source>--files-from: %1 cannot be read (%2)</source>
        <translation>--files-from&#xa0;: impossible de lire %1 (%2)</translation>
    </message>
    <message>
        <source>Not a supported image type, not cleaned</source>
        <translation>Type d&apos;image non pris en charge, non nettoyé</translation>
    </message>
    <message>
        <source>Try &quot;pelaro-cli --help&quot; for more information.</source>
        <translation>Pour en savoir plus, essayez «&#x202f;pelaro-cli --help&#x202f;».</translation>
    </message>
    <message>
        <source>%1 is a folder; show takes one file</source>
        <translation>%1 est un dossier&#x202f;; show prend un seul fichier</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Pelaro %1 (pelaro-cli)</source>
        <translation>Pelaro %1 (pelaro-cli)</translation>
    </message>
    <message>
        <source>ExifTool: none (%1)</source>
        <translation>ExifTool&#xa0;: aucun (%1)</translation>
    </message>
    <message>
        <source>ExifTool: %1</source>
        <translation>ExifTool&#xa0;: %1</translation>
    </message>
    <message>
        <source>ExifTool %1 at %2</source>
        <translation>ExifTool %1 (%2)</translation>
    </message>
    <message>
        <source> (too old: Pelaro runs ExifTool %1 or newer)</source>
        <translation> (trop ancien&#xa0;: Pelaro utilise ExifTool %1 ou plus récent)</translation>
    </message>
    <message>
        <source>note: %1 (%2 takes them)</source>
        <translation>remarque&#xa0;: %1 (%2 les inclut)</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Avertissement&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 is a link: the file it leads to was cleaned</source>
        <translation>%1 est un lien&#xa0;: le fichier vers lequel il mène a été nettoyé</translation>
    </message>
    <message>
        <source>watch: write the cleaned copies into DIR, as --folder does; files in DIR are never taken as input.</source>
        <translation>watch&#xa0;: écrire les copies nettoyées dans DIR, comme --folder&#x202f;; les fichiers de DIR ne sont jamais pris en entrée.</translation>
    </message>
    <message>
        <source>A folder also gives the links to images in it (left out otherwise: a link in a folder may lead anywhere).</source>
        <translation>Un dossier fournit aussi les liens vers des images qu&apos;il contient (écartés sinon&#xa0;: un lien dans un dossier peut mener n&apos;importe où).</translation>
    </message>
    <message>
        <source>A folder also gives the files whose names are what --prefix or --suffix makes of another image there (left out otherwise: they are earlier cleaned copies).</source>
        <translation>Un dossier fournit aussi les fichiers dont le nom est ce que --prefix ou --suffix ferait d&apos;une autre image du dossier (écartés sinon&#xa0;: ce sont des copies nettoyées antérieures).</translation>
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
        <translation>Supprime les métadonnées des images avec ExifTool, selon les règles et options de la fenêtre de Pelaro.

Commandes&#xa0;:
  clean PATH...   Nettoyer les fichiers, et les images des dossiers&#xa0;: un dossier ajoute ce
                  qu&apos;ajoute «&#x202f;Ajouter un dossier&#x202f;» dans la fenêtre (ses images prises en
                  charge, sous-dossiers compris, fichiers cachés exclus). Un fichier nommé
                  ici dont le type d&apos;image n&apos;est pas pris en charge est signalé comme
                  ignoré (skipped).
  watch DIR       Nettoyer chaque image prise en charge qui apparaît dans DIR ou ses
                  sous-dossiers dès qu&apos;elle ne change plus, jusqu&apos;à l&apos;arrêt (Ctrl-C,
                  SIGTERM). Les images déjà présentes sont nettoyées aussi, sauf si leur
                  copie nettoyée existe et n&apos;est pas plus ancienne (avec --overwrite&#xa0;: sauf
                  si un watch les a nettoyées et qu&apos;elles n&apos;ont pas changé depuis).
  show FILE       Afficher les métadonnées de FILE comme le visualiseur de la fenêtre.
  check PATH...   Signaler les métadonnées identifiantes que les fichiers (et les images
                  des dossiers) contiennent encore.

Mettez -- avant les chemins qui commencent par &quot;-&quot;.</translation>
    </message>
    <message>
        <source>clean, watch, show or check.</source>
        <translation>clean, watch, show ou check.</translation>
    </message>
    <message>
        <source>--reset-dates: %1 does not exist here: the clocks skip that hour for daylight saving time</source>
        <translation>--reset-dates&#xa0;: %1 n&apos;existe pas ici&#xa0;: les horloges sautent cette heure pour le passage à l&apos;heure d&apos;été</translation>
    </message>
    <message>
        <source>no command given; use clean, watch, show or check</source>
        <translation>aucune commande indiquée&#x202f;; utilisez clean, watch, show ou check</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no command; use clean, watch, show or check</source>
        <translation>«&#x202f;%1&#x202f;» n&apos;est pas une commande&#x202f;; utilisez clean, watch, show ou check</translation>
    </message>
    <message>
        <source>watch takes exactly one folder that exists</source>
        <translation>watch attend exactement un dossier existant</translation>
    </message>
    <message>
        <source>watch: %1 would receive its own outputs; choose another folder</source>
        <translation>watch&#xa0;: %1 recevrait ses propres sorties&#x202f;; choisissez un autre dossier</translation>
    </message>
    <message>
        <source>Watching %1; Ctrl-C stops.</source>
        <translation>Surveillance de %1&#x202f;; Ctrl-C pour arrêter.</translation>
    </message>
    <message>
        <source>watch: %1 cannot be written (%2)</source>
        <translation>watch&#xa0;: impossible d&apos;écrire dans %1 (%2)</translation>
    </message>
    <message>
        <source>With --json, give each file&apos;s number of tags before and after cleaning (tagsBefore, tagsAfter); it costs a read of every original.</source>
        <translation>Avec --json, donner pour chaque fichier le nombre de balises avant et après le nettoyage (tagsBefore, tagsAfter)&#xa0;; cela demande une lecture de chaque original.</translation>
    </message>
    <message>
        <source>--counts applies only with --json</source>
        <translation>--counts ne s&apos;applique qu&apos;avec --json</translation>
    </message>
    <message>
        <source>Name the cleaned copies: keep the original&apos;s name (keep, the default), number them in the order of the files (counter: photo-0001.jpg ...), or give each a random name (random). The extension stays, --prefix and --suffix still apply, and a new name never replaces an existing file. Not with --overwrite.</source>
        <translation>Nomme les copies nettoyées : garder le nom de l&apos;original (keep, par défaut), les numéroter dans l&apos;ordre des fichiers (counter : photo-0001.jpg…) ou donner à chacune un nom aléatoire (random). L&apos;extension reste, --prefix et --suffix s&apos;appliquent toujours, et un nouveau nom ne remplace jamais un fichier existant. Pas avec --overwrite.</translation>
    </message>
    <message>
        <source>--rename: &quot;%1&quot; is none of keep, counter and random</source>
        <translation>--rename : « %1 » n&apos;est ni keep, ni counter, ni random</translation>
    </message>
    <message>
        <source>--rename names the cleaned copies; it does not apply with --overwrite</source>
        <translation>--rename nomme les copies nettoyées ; il ne s&apos;applique pas avec --overwrite</translation>
    </message>
    <message>
        <source>What becomes of the side files beside each image (same name, ending in .xmp, .aae, .thm, .srt or .c2pa, or the whole name and .xmp): keep them as they are and report what they hold (keep, the default), clean the XMP, THM and SRT ones beside the cleaned image under its output name and leave out AAE and C2PA (clean), or write none beside the copies (leave-out; with --overwrite the same as keep).</source>
        <translation>Ce que deviennent les fichiers liés à côté de chaque image (même nom se terminant par .xmp, .aae, .thm, .srt ou .c2pa, ou le nom complet suivi de .xmp) : les laisser tels quels et indiquer ce qu’ils contiennent (keep, par défaut), nettoyer les XMP, THM et SRT à côté de l’image nettoyée sous son nom de sortie et omettre AAE et C2PA (clean), ou n’en écrire aucun à côté des copies (leave-out ; avec --overwrite, comme keep).</translation>
    </message>
    <message>
        <source>--side-files: &quot;%1&quot; is none of keep, clean and leave-out</source>
        <translation>--side-files : « %1 » n’est ni keep, ni clean, ni leave-out</translation>
    </message>
</context>
<context>
    <name>SideFiles</name>
    <message>
        <source>1 position in a subtitle track</source>
        <translation>1 position dans une piste de sous-titres</translation>
    </message>
    <message>
        <source>%1 positions in a subtitle track</source>
        <translation>%1 positions dans une piste de sous-titres</translation>
    </message>
    <message>
        <source>cleaning in place leaves it where it is</source>
        <translation>le nettoyage des originaux le laisse à sa place</translation>
    </message>
    <message>
        <source>never rewritten</source>
        <translation>jamais réécrit</translation>
    </message>
    <message>
        <source>%1 holds: %2</source>
        <translation>%1 contient : %2</translation>
    </message>
    <message>
        <source>Side files kept as they were: %1</source>
        <translation>Fichiers liés laissés tels quels : %1</translation>
    </message>
    <message>
        <source>Side files cleaned: %1</source>
        <translation>Fichiers liés nettoyés : %1</translation>
    </message>
    <message>
        <source>Side files left out: %1</source>
        <translation>Fichiers liés omis : %1</translation>
    </message>
    <message>
        <source>Side files that could not be cleaned: %1</source>
        <translation>Fichiers liés qui n’ont pas pu être nettoyés : %1</translation>
    </message>
    <message>
        <source>a file of that name is there already and was kept</source>
        <translation>un fichier de ce nom existe déjà et a été conservé</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>il n’a pas pu être lu</translation>
    </message>
    <message>
        <source>its folder&apos;s name holds &quot;%&quot;, which ExifTool cannot be given</source>
        <translation>le nom de son dossier contient « % », qui ne peut pas être transmis à ExifTool</translation>
    </message>
    <message>
        <source>ExifTool wrote no cleaned copy</source>
        <translation>ExifTool n’a écrit aucune copie nettoyée</translation>
    </message>
    <message>
        <source>it was replaced by something else during the run</source>
        <translation>il a été remplacé par autre chose pendant l’exécution</translation>
    </message>
</context>
</TS>
