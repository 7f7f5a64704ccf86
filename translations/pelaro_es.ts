<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AdditionalOptionsPage</name>
    <message>
        <source>Obfuscate File &amp;Dates</source>
        <translation>O&amp;fuscar las fechas de los archivos</translation>
    </message>
    <message>
        <source>Generate a &amp;random date</source>
        <translation>&amp;Generar una fecha aleatoria</translation>
    </message>
    <message>
        <source>Set to ne&amp;w date:</source>
        <translation>Establecer una fecha &amp;nueva:</translation>
    </message>
    <message>
        <source>(change)</source>
        <translation>(cambiar)</translation>
    </message>
    <message>
        <source>If processing &amp;fails, move original file to:</source>
        <translation>Si el proceso falla, &amp;mover el archivo original a:</translation>
    </message>
    <message>
        <source>Recycle b&amp;in</source>
        <translation>&amp;Papelera</translation>
    </message>
    <message>
        <source>F&amp;older:</source>
        <translation>Ca&amp;rpeta:</translation>
    </message>
    <message>
        <source>&amp;Keep image orientation</source>
        <translation>Conservar la &amp;orientación de la imagen</translation>
    </message>
    <message>
        <source>Ignore minor errors and warnings</source>
        <translation>Ignorar errores y advertencias menores</translation>
    </message>
    <message>
        <source>Additional Options</source>
        <translation>Opciones adicionales</translation>
    </message>
    <message>
        <source>Select output folder:</source>
        <translation>Seleccione la carpeta de destino:</translation>
    </message>
    <message>
        <source>Tras&amp;h</source>
        <translation>Pape&amp;lera</translation>
    </message>
    <message>
        <source>The folder does not exist yet; it is made when a file fails.</source>
        <translation>La carpeta aún no existe; se creará cuando falle un archivo.</translation>
    </message>
</context>
<context>
    <name>ButtonRow</name>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Siguiente &gt;</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>CleanedFilesList</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Show &amp;Metadata</source>
        <translation>Mostrar &amp;metadatos</translation>
    </message>
    <message>
        <source>Not offered: no longer the file this run cleaned (changed, replaced or removed since):

%1</source>
        <translation>No se ofrece: ya no es el archivo que limpió esta ejecución (modificado, sustituido o eliminado desde entonces):

%1</translation>
    </message>
    <message>
        <source>Changed since the run: not offered</source>
        <translation>Modificado desde la ejecución: no se ofrece</translation>
    </message>
</context>
<context>
    <name>CleaningController</name>
    <message>
        <source>Open problem log...</source>
        <translation>Abrir el registro de problemas…</translation>
    </message>
    <message>
        <source>Files of this run (double-click one to see its metadata):</source>
        <translation>Archivos de esta ejecución (haga doble clic en uno para ver sus metadatos):</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
</context>
<context>
    <name>CleaningPlan</name>
    <message>
        <source>The file name is not valid UTF-8 and cannot be handed to ExifTool exactly; rename the file, not cleaned</source>
        <translation>El nombre del archivo no es UTF-8 válido y no se puede pasar tal cual a ExifTool; cambie el nombre del archivo, no se ha limpiado</translation>
    </message>
    <message>
        <source>File name holds a line break and cannot be handed to ExifTool, not cleaned</source>
        <translation>El nombre del archivo contiene un salto de línea y no se puede pasar a ExifTool, no se ha limpiado</translation>
    </message>
    <message>
        <source>File not found, not cleaned</source>
        <translation>No se encontró el archivo, no se ha limpiado</translation>
    </message>
    <message>
        <source>Output would overwrite the original, not cleaned</source>
        <translation>La salida sobrescribiría el original, no se ha limpiado</translation>
    </message>
    <message>
        <source>Output would overwrite another image of this batch, not cleaned</source>
        <translation>La salida sobrescribiría otra imagen de este lote, no se ha limpiado</translation>
    </message>
    <message>
        <source>holds a folder separator (&quot;/&quot; or &quot;\&quot;)</source>
        <translation>contiene un separador de carpetas («/» o «\»)</translation>
    </message>
    <message>
        <source>is only dots</source>
        <translation>solo tiene puntos</translation>
    </message>
    <message>
        <source>holds a control character</source>
        <translation>contiene un carácter de control</translation>
    </message>
    <message>
        <source>holds &quot;%1&quot;, which file names cannot hold here</source>
        <translation>contiene «%1», que aquí no puede aparecer en un nombre de archivo</translation>
    </message>
    <message>
        <source>holds a line break</source>
        <translation>contiene un salto de línea</translation>
    </message>
    <message>
        <source>The prefix &quot;%1&quot; %2; it must be a plain part of a file name.</source>
        <translation>El prefijo «%1» %2; debe ser una parte simple de un nombre de archivo.</translation>
    </message>
    <message>
        <source>The suffix &quot;%1&quot; %2; it must be a plain part of a file name.</source>
        <translation>El sufijo «%1» %2; debe ser una parte simple de un nombre de archivo.</translation>
    </message>
    <message>
        <source>Another image of this batch has the same output name %1; saved as %2</source>
        <translation>Otra imagen de este lote tiene el mismo nombre de salida %1; se ha guardado como %2</translation>
    </message>
    <message>
        <source>Not a regular file (a FIFO or a device), not cleaned</source>
        <translation>No es un archivo normal (es una FIFO o un dispositivo), no se ha limpiado</translation>
    </message>
    <message>
        <source>The link leads to a file of another user, which is not replaced; not cleaned</source>
        <translation>El enlace lleva a un archivo de otro usuario, que no se reemplaza; no se ha limpiado</translation>
    </message>
</context>
<context>
    <name>CleaningRun</name>
    <message>
        <source>(version unknown)</source>
        <translation>(versión desconocida)</translation>
    </message>
    <message>
        <source>%1 image processed</source>
        <translation>%1 imagen procesada</translation>
    </message>
    <message>
        <source>%1 images processed</source>
        <translation>%1 imágenes procesadas</translation>
    </message>
    <message>
        <source> (%1 KB saved)</source>
        <translation> (%1 KB ahorrados)</translation>
    </message>
    <message>
        <source>
in %1 seconds (%2 sec avg)</source>
        <translation>
en %1 segundos (%2 s de media)</translation>
    </message>
    <message>
        <source>
Cancelled.</source>
        <translation>
Cancelado.</translation>
    </message>
    <message>
        <source>
1 file could not be cleaned.</source>
        <translation>
No se pudo limpiar 1 archivo.</translation>
    </message>
    <message>
        <source>
%1 files could not be cleaned.</source>
        <translation>
No se pudieron limpiar %1 archivos.</translation>
    </message>
    <message>
        <source>

Problems were reported. See log for details.</source>
        <translation>

Se informó de problemas. Consulte el registro para ver los detalles.</translation>
    </message>
    <message>
        <source>Internal program error!
</source>
        <translation>¡Error interno del programa!
</translation>
    </message>
    <message>
        <source>Pelaro found no private folder for its work files%1. Set TEMP to a folder you can write to.</source>
        <translation>Pelaro no encontró ninguna carpeta privada para sus archivos de trabajo%1. Haga que TEMP apunte a una carpeta en la que pueda escribir.</translation>
    </message>
    <message>
        <source> (%1 is missing)</source>
        <translation> (falta %1)</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Preparando…</translation>
    </message>
    <message>
        <source>Listed more than once, cleaned once</source>
        <translation>Aparece más de una vez, se ha limpiado una vez</translation>
    </message>
    <message>
        <source>Cleaning images...</source>
        <translation>Limpiando las imágenes…</translation>
    </message>
    <message>
        <source>No safe place to write the cleaned copy</source>
        <translation>No hay ningún lugar seguro donde escribir la copia limpia</translation>
    </message>
    <message>
        <source>ExifTool could not be run: %1</source>
        <translation>No se pudo ejecutar ExifTool: %1</translation>
    </message>
    <message>
        <source>ExifTool made no progress on this file for too long and was stopped</source>
        <translation>ExifTool no avanzó con este archivo durante demasiado tiempo y se detuvo</translation>
    </message>
    <message>
        <source>ExifTool ended abnormally while cleaning this file</source>
        <translation>ExifTool terminó de forma anómala al limpiar este archivo</translation>
    </message>
    <message>
        <source>ExifTool could not clean this file (%1)</source>
        <translation>ExifTool no pudo limpiar este archivo (%1)</translation>
    </message>
    <message>
        <source>ExifTool could not be started (%1)</source>
        <translation>No se pudo iniciar ExifTool (%1)</translation>
    </message>
    <message>
        <source>The command was refused (%1)</source>
        <translation>Se rechazó la orden (%1)</translation>
    </message>
    <message>
        <source>ExifTool wrote no cleaned copy</source>
        <translation>ExifTool no escribió ninguna copia limpia</translation>
    </message>
    <message>
        <source>The cleaned copy could not be moved into place (%1)</source>
        <translation>No se pudo mover la copia limpia a su lugar (%1)</translation>
    </message>
    <message>
        <source>Checking files...</source>
        <translation>Comprobando los archivos…</translation>
    </message>
    <message>
        <source>Obfuscating file dates...</source>
        <translation>Ofuscando las fechas de los archivos…</translation>
    </message>
    <message>
        <source>The file date could not be set</source>
        <translation>No se pudo establecer la fecha del archivo</translation>
    </message>
    <message>
        <source>Finished!</source>
        <translation>¡Terminado!</translation>
    </message>
    <message>
        <source>ExifTool %1 at %2 is too old to be run safely: versions before 12.24 run code hidden in crafted images, and versions before 12.38 run commands hidden in file names. Install ExifTool 12.38 or newer (on Debian and Ubuntu: apt-get install libimage-exiftool-perl; elsewhere from exiftool.org) or put a newer exiftool beside Pelaro (tools/get-exiftool.sh in Pelaro&apos;s sources fetches a current one).</source>
        <translation>ExifTool %1 en %2 es demasiado antiguo para ejecutarlo con seguridad: las versiones anteriores a la 12.24 ejecutan código oculto en imágenes manipuladas, y las anteriores a la 12.38 ejecutan órdenes ocultas en nombres de archivo. Instale ExifTool 12.38 o posterior (en Debian y Ubuntu: apt-get install libimage-exiftool-perl; en otros sistemas, desde exiftool.org) o coloque un exiftool más reciente junto a Pelaro (tools/get-exiftool.sh, en el código fuente de Pelaro, descarga uno actual).</translation>
    </message>
    <message>
        <source>This output file exists already. Do you want to overwrite it?</source>
        <translation>Este archivo de salida ya existe. ¿Desea sobrescribirlo?</translation>
    </message>
    <message>
        <source>%1 output files exist already. Do you want to overwrite them?</source>
        <translation>Ya existen %1 archivos de salida. ¿Desea sobrescribirlos?</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>y %1 más</translation>
    </message>
    <message>
        <source>No keeps them: their images are not cleaned and stay in the list.</source>
        <translation>«No» los conserva: sus imágenes no se limpian y siguen en la lista.</translation>
    </message>
    <message>
        <source>cleaned, holds data that could not be removed</source>
        <translation>limpio, contiene datos que no se pudieron eliminar</translation>
    </message>
    <message>
        <source>failed, not cleaned</source>
        <translation>ha fallado, no se ha limpiado</translation>
    </message>
    <message>
        <source>skipped, not cleaned</source>
        <translation>omitido, no se ha limpiado</translation>
    </message>
    <message>
        <source>not cleaned, the run was cancelled</source>
        <translation>no se ha limpiado, la ejecución se canceló</translation>
    </message>
    <message>
        <source>existing output kept, not cleaned</source>
        <translation>se conservó la salida existente, no se ha limpiado</translation>
    </message>
    <message>
        <source>cleaned, not checked</source>
        <translation>limpio, sin comprobar</translation>
    </message>
    <message>
        <source>cleaned, keeps data you chose to keep</source>
        <translation>limpio, conserva datos que usted eligió conservar</translation>
    </message>
    <message>
        <source>cleaned, nothing identifying left</source>
        <translation>limpio, no queda nada identificativo</translation>
    </message>
    <message>
        <source>listed twice, cleaned once</source>
        <translation>aparece dos veces en la lista, se limpió una vez</translation>
    </message>
    <message>
        <source>1 file was not cleaned: its existing output was kept.</source>
        <translation>1 archivo no se ha limpiado: se conservó su salida existente.</translation>
    </message>
    <message>
        <source>%1 files were not cleaned: their existing outputs were kept.</source>
        <translation>%1 archivos no se han limpiado: se conservaron sus salidas existentes.</translation>
    </message>
    <message>
        <source>1 file was not cleaned and is still in the list.</source>
        <translation>1 archivo no se ha limpiado y sigue en la lista.</translation>
    </message>
    <message>
        <source>%1 files were not cleaned and are still in the list.</source>
        <translation>%1 archivos no se han limpiado y siguen en la lista.</translation>
    </message>
    <message>
        <source>Stopping the check...</source>
        <translation>Deteniendo la comprobación…</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Cancelando…</translation>
    </message>
    <message>
        <source>Pelaro cannot use a private folder for its work files: %1. Set TEMP to a folder of your own.</source>
        <translation>Pelaro no puede usar una carpeta privada para sus archivos de trabajo: %1. Haga que TEMP apunte a una carpeta propia.</translation>
    </message>
    <message>
        <source>the output folder cannot be written to (%1)</source>
        <translation>no se puede escribir en la carpeta de destino (%1)</translation>
    </message>
    <message>
        <source>The original was replaced by something else during the run</source>
        <translation>El original se sustituyó por otra cosa durante la ejecución</translation>
    </message>
    <message>
        <source>The cleaned copy could not be given the original&apos;s permissions (%1)</source>
        <translation>No se pudieron dar a la copia limpia los permisos del original (%1)</translation>
    </message>
    <message>
        <source>Checking the files cleaned before the cancel...</source>
        <translation>Comprobando los archivos limpiados antes de la cancelación…</translation>
    </message>
    <message>
        <source>Counting tags...</source>
        <translation>Contando las etiquetas…</translation>
    </message>
    <message>
        <source>The file changed while it was being cleaned</source>
        <translation>El archivo cambió mientras se limpiaba</translation>
    </message>
    <message>
        <source>The private folder the cleaned copy was written into was replaced during the run (%1); the copy was not used</source>
        <translation>La carpeta privada en la que se escribió la copia limpia fue sustituida durante la ejecución (%1); no se usó la copia</translation>
    </message>
    <message>
        <source>The file could not be read safely in a folder other users may change (%1)</source>
        <translation>El archivo no se pudo leer de forma segura en una carpeta que otros usuarios pueden modificar (%1)</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>ExifTool %1 at %2 is too old to be run safely: versions before 12.24 run code hidden in crafted images, and versions before 12.38 run commands hidden in file names. Put ExifTool 12.38 or newer (the Windows executable from exiftool.org, with its exiftool_files folder) beside Pelaro in its place.</source>
        <translation>ExifTool %1 en %2 es demasiado antiguo para ejecutarlo con seguridad: las versiones anteriores a la 12.24 ejecutan código oculto en imágenes manipuladas, y las anteriores a la 12.38 ejecutan órdenes ocultas en nombres de archivo. Coloque en su lugar ExifTool 12.38 o posterior (el ejecutable para Windows de exiftool.org, con su carpeta exiftool_files) junto a Pelaro.</translation>
    </message>
    <message>
        <source>Side files...</source>
        <translation>Archivos adjuntos...</translation>
    </message>
    <message>
        <source>The side file could not be cleaned: %1</source>
        <translation>No se pudo limpiar el archivo adjunto: %1</translation>
    </message>
</context>
<context>
    <name>ConsoleRunner</name>
    <message>
        <source>ExifTool was not found. Pelaro looked for %1 in its own folder (%2) and on the PATH. Install it (on Debian and Ubuntu: apt-get install libimage-exiftool-perl) or put %1 beside Pelaro.</source>
        <translation>No se encontró ExifTool. Pelaro buscó %1 en su propia carpeta (%2) y en el PATH. Instálelo (en Debian y Ubuntu: apt-get install libimage-exiftool-perl) o coloque %1 junto a Pelaro.</translation>
    </message>
    <message>
        <source>ExifTool was not found. Pelaro looked for %1 in its own folder (%2) and on the PATH. Put %1 (the Windows executable from exiftool.org, with its exiftool_files folder) beside Pelaro.</source>
        <translation>No se encontró ExifTool. Pelaro buscó %1 en su propia carpeta (%2) y en el PATH. Coloque %1 (el ejecutable para Windows de exiftool.org, con su carpeta exiftool_files) junto a Pelaro.</translation>
    </message>
</context>
<context>
    <name>ErrorInfo</name>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Subíndice fuera del intervalo</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Error interno</translation>
    </message>
</context>
<context>
    <name>ExecutePage</name>
    <message>
        <source>Processing images, please wait...</source>
        <translation>Procesando las imágenes, espere…</translation>
    </message>
    <message>
        <source>%1 of 1 file</source>
        <translation>%1 de 1 archivo</translation>
    </message>
    <message>
        <source>%1 of %2 files</source>
        <translation>%1 de %2 archivos</translation>
    </message>
    <message>
        <source>A few seconds left</source>
        <translation>Quedan unos segundos</translation>
    </message>
    <message>
        <source>About %1 left</source>
        <translation>Quedan aproximadamente %1</translation>
    </message>
</context>
<context>
    <name>ExifToolCommand</name>
    <message>
        <source>Not sent to ExifTool: argument %1 holds a line break.</source>
        <translation>No se envió a ExifTool: el argumento %1 contiene un salto de línea.</translation>
    </message>
    <message>
        <source>Not sent to ExifTool: argument %1 (%2) would change how the commands are separated.</source>
        <translation>No se envió a ExifTool: el argumento %1 (%2) cambiaría la forma en que se separan las órdenes.</translation>
    </message>
</context>
<context>
    <name>ExifToolErrors</name>
    <message>
        <source>a temporary file of an earlier, interrupted run is in the way</source>
        <translation>un archivo temporal de una ejecución anterior interrumpida lo impide</translation>
    </message>
    <message>
        <source>a file of the output&apos;s name is in the way</source>
        <translation>un archivo con el nombre de la salida lo impide</translation>
    </message>
    <message>
        <source>the cleaned copy could not be written (is the disk full?)</source>
        <translation>no se pudo escribir la copia limpia (¿está lleno el disco?)</translation>
    </message>
    <message>
        <source>the output folder cannot be written to</source>
        <translation>no se puede escribir en la carpeta de salida</translation>
    </message>
    <message>
        <source>the cleaned copy could not replace the original</source>
        <translation>la copia limpia no pudo reemplazar el original</translation>
    </message>
    <message>
        <source>the file could not be opened (was it moved or deleted?)</source>
        <translation>no se pudo abrir el archivo (¿se movió o se eliminó?)</translation>
    </message>
    <message>
        <source>ExifTool cannot write this kind of file</source>
        <translation>ExifTool no puede escribir este tipo de archivo</translation>
    </message>
    <message>
        <source>the file is damaged or is not an image ExifTool can read</source>
        <translation>el archivo está dañado o no es una imagen que ExifTool pueda leer</translation>
    </message>
    <message>
        <source>%1 (ExifTool: %2)</source>
        <translation>%1 (ExifTool: %2)</translation>
    </message>
    <message>
        <source>ExifTool reported an error</source>
        <translation>ExifTool informó de un error</translation>
    </message>
    <message>
        <source>ExifTool reported: %1</source>
        <translation>ExifTool informó: %1</translation>
    </message>
    <message>
        <source>the file is in use by another program, which lets no other program read it</source>
        <translation>el archivo está en uso por otro programa, que no permite que ningún otro programa lo lea</translation>
    </message>
</context>
<context>
    <name>ExifToolPool</name>
    <message>
        <source>Cancelled before it was handed to ExifTool.</source>
        <translation>Cancelado antes de pasarlo a ExifTool.</translation>
    </message>
</context>
<context>
    <name>ExifToolProcess</name>
    <message>
        <source> while working on %1 (file %2 of %3)</source>
        <translation> al procesar %1 (archivo %2 de %3)</translation>
    </message>
    <message>
        <source>Could not start ExifTool (%1): %2</source>
        <translation>No se pudo iniciar ExifTool (%1): %2</translation>
    </message>
    <message>
        <source>ExifTool (%1) ended with exit code %2 before the command was done%3.</source>
        <translation>ExifTool (%1) terminó con el código de salida %2 antes de completar la orden%3.</translation>
    </message>
    <message>
        <source>ExifTool (%1) ended abnormally%2: %3</source>
        <translation>ExifTool (%1) terminó de forma anómala%2: %3</translation>
    </message>
    <message>
        <source>ExifTool (%1) made no progress for %2 s%3 and was stopped.</source>
        <translation>ExifTool (%1) no avanzó durante %2 s%3 y se detuvo.</translation>
    </message>
    <message>
        <source>ExifTool (%1) was stopped before the command was done%2, because it was shut down.</source>
        <translation>ExifTool (%1) se detuvo antes de completar la orden%2, porque se estaba cerrando.</translation>
    </message>
</context>
<context>
    <name>FileAdding</name>
    <message>
        <source>Supported image types (%1);;All files (*.*)</source>
        <translation>Tipos de imagen admitidos (%1);;Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Select A Directory</source>
        <translation>Seleccione una carpeta</translation>
    </message>
</context>
<context>
    <name>FileOps</name>
    <message>
        <source>Windows error %1</source>
        <translation>Error de Windows %1</translation>
    </message>
    <message>
        <source>the copy is incomplete</source>
        <translation>la copia está incompleta</translation>
    </message>
    <message>
        <source>no folder given</source>
        <translation>no se indicó ninguna carpeta</translation>
    </message>
    <message>
        <source>cannot create %1</source>
        <translation>no se puede crear %1</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>no se puede crear %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a folder (it may be a link somebody planted)</source>
        <translation>%1 no es una carpeta (puede ser un enlace que alguien puso ahí)</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 pertenece a otro usuario</translation>
    </message>
    <message>
        <source>cannot close %1 to other users: %2</source>
        <translation>no se puede impedir el acceso de otros usuarios a %1: %2</translation>
    </message>
    <message>
        <source>cannot set the permissions</source>
        <translation>no se pueden establecer los permisos</translation>
    </message>
    <message>
        <source>it is no regular file (it may be a link put there)</source>
        <translation>no es un archivo normal (puede ser un enlace colocado allí)</translation>
    </message>
    <message>
        <source>the file changed while it was read</source>
        <translation>el archivo cambió mientras se leía</translation>
    </message>
</context>
<context>
    <name>FilesPage</name>
    <message>
        <source>Add &amp;Images</source>
        <translation>Añadir &amp;imágenes</translation>
    </message>
    <message>
        <source>Add from &amp;Folder</source>
        <translation>Añadir &amp;desde carpeta</translation>
    </message>
    <message>
        <source>Doubleclick an image to view metadata</source>
        <translation>Haga doble clic en una imagen para ver sus metadatos</translation>
    </message>
    <message>
        <source>0 images</source>
        <translation>0 imágenes</translation>
    </message>
    <message>
        <source>%1 images</source>
        <translation>%1 imágenes</translation>
    </message>
    <message>
        <source>Error adding file...</source>
        <translation>Error al añadir el archivo…</translation>
    </message>
    <message>
        <source>Error adding files: Error%1 (%2)</source>
        <translation>Error al añadir los archivos: error %1 (%2)</translation>
    </message>
    <message>
        <source>Select a folder with images to add:</source>
        <translation>Seleccione una carpeta con imágenes para añadir:</translation>
    </message>
    <message>
        <source>Adding files...</source>
        <translation>Añadiendo archivos…</translation>
    </message>
    <message>
        <source>%1 image</source>
        <translation>%1 imagen</translation>
    </message>
    <message>
        <source>1 tag</source>
        <translation>1 etiqueta</translation>
    </message>
    <message>
        <source>%1 tags</source>
        <translation>%1 etiquetas</translation>
    </message>
    <message>
        <source>not an image ExifTool can read</source>
        <translation>no es una imagen que ExifTool pueda leer</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>tag count, then the note on a dated name</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>the file name holds a date</source>
        <translation>el nombre del archivo contiene una fecha</translation>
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
        <translation>¡Terminado!</translation>
    </message>
    <message>
        <source>Open log file...</source>
        <translation>Abrir el archivo de registro…</translation>
    </message>
    <message>
        <source>Show what is left...</source>
        <translation>Mostrar lo que queda…</translation>
    </message>
    <message>
        <source>Click here to open the destination folder...</source>
        <translation>Pulse aquí para abrir la carpeta de destino…</translation>
    </message>
    <message>
        <source>The cleaned images are no longer listed: Back starts a new batch.</source>
        <translation>Las imágenes limpiadas ya no están en la lista: «Atrás» empieza un lote nuevo.</translation>
    </message>
    <message>
        <source>Back returns to the list, which holds the images still to clean.</source>
        <translation>«Atrás» vuelve a la lista, que contiene las imágenes que faltan por limpiar.</translation>
    </message>
</context>
<context>
    <name>FirstActivation</name>
    <message>
        <source>Because of a bug in Windows 7, your system is using a font set that is too large for your current DPI settings. This may cause Pelaro (and other applications) to look distorted. Although only a visual problem, I recommend you to fix this problem, and will now open a page with help!</source>
        <translation>Debido a un error de Windows 7, su sistema usa un juego de tipos de letra demasiado grande para la configuración de PPP actual. Esto puede hacer que Pelaro (y otras aplicaciones) se vean deformados. Aunque solo es un problema visual, le recomiendo que lo corrija; ¡ahora se abrirá una página de ayuda!</translation>
    </message>
    <message>
        <source>Important Information</source>
        <translation>Información importante</translation>
    </message>
    <message>
        <source>Adding files...</source>
        <translation>Añadiendo archivos…</translation>
    </message>
    <message>
        <source>No files to process...</source>
        <translation>No hay archivos que procesar…</translation>
    </message>
    <message>
        <source>No files to process in %1</source>
        <translation>No hay archivos que procesar en %1</translation>
    </message>
    <message>
        <source>The stored options do not allow a run: %1</source>
        <translation>Las opciones guardadas no permiten una ejecución: %1</translation>
    </message>
    <message>
        <source>The folder to clean does not exist: %1</source>
        <translation>La carpeta que limpiar no existe: %1</translation>
    </message>
    <message>
        <source>Interrupted before anything was cleaned.</source>
        <translation>Interrumpido antes de limpiar nada.</translation>
    </message>
    <message>
        <source>Pelaro cannot find these files or folders:

%1</source>
        <translation>Pelaro no encuentra estos archivos o carpetas:

%1</translation>
    </message>
</context>
<context>
    <name>HeldFolder</name>
    <message>
        <source>not a folder</source>
        <translation>no es una carpeta</translation>
    </message>
    <message>
        <source>the folder belongs to another user, who could replace what Pelaro makes in it; choose a folder of your own</source>
        <translation>la carpeta pertenece a otro usuario, que podría sustituir lo que Pelaro crea en ella; elija una carpeta propia</translation>
    </message>
    <message>
        <source>other users may rename what is in the folder (it is writable by others and not sticky); choose a folder of your own</source>
        <translation>otros usuarios pueden renombrar lo que hay en la carpeta (otros pueden escribir en ella y no es «sticky»); elija una carpeta propia</translation>
    </message>
    <message>
        <source>the folder made was replaced at once</source>
        <translation>la carpeta creada fue sustituida de inmediato</translation>
    </message>
    <message>
        <source>it is no longer the folder Pelaro made</source>
        <translation>ya no es la carpeta que creó Pelaro</translation>
    </message>
    <message>
        <source>it was replaced by a link or a file</source>
        <translation>fue sustituida por un enlace o un archivo</translation>
    </message>
    <message>
        <source>it was replaced by another folder</source>
        <translation>fue sustituida por otra carpeta</translation>
    </message>
    <message>
        <source>its owner or access was changed</source>
        <translation>se cambió su propietario o sus permisos</translation>
    </message>
</context>
<context>
    <name>ImageFiles</name>
    <message>
        <source>1 file left out that is a cleaned copy of another image there</source>
        <translation>Se omitió 1 archivo que es una copia limpia de otra imagen de la misma carpeta</translation>
    </message>
    <message>
        <source>%1 files left out that are cleaned copies of other images there</source>
        <translation>Se omitieron %1 archivos que son copias limpias de otras imágenes de la misma carpeta</translation>
    </message>
    <message>
        <source>1 link left out, as a link in a folder may lead anywhere</source>
        <translation>Se omitió 1 enlace, ya que un enlace en una carpeta puede llevar a cualquier parte</translation>
    </message>
    <message>
        <source>%1 links left out, as a link in a folder may lead anywhere</source>
        <translation>Se omitieron %1 enlaces, ya que un enlace en una carpeta puede llevar a cualquier parte</translation>
    </message>
</context>
<context>
    <name>InputPins</name>
    <message>
        <source>there is no private work folder</source>
        <translation>no hay una carpeta de trabajo privada</translation>
    </message>
</context>
<context>
    <name>MetadataPage</name>
    <message>
        <source>&amp;All supported</source>
        <translation>&amp;Todos los admitidos</translation>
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
        <translation>&amp;Perfil ICC</translation>
    </message>
    <message>
        <source>P&amp;S Tag &amp;&amp; Thumb</source>
        <translation>Etiqueta PS &amp;&amp; mi&amp;niatura</translation>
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
        <translation>Todos los &amp;demás</translation>
    </message>
    <message>
        <source>Disclaimer: This program can not guarantee full support for all above tags in image formats other than JPEG. RAW images are especially complicated. You should check the produced images to make sure that undesired metadata has been removed. See the manual for more information.</source>
        <translation>Aviso: este programa no puede garantizar la compatibilidad completa con todas las etiquetas anteriores en formatos de imagen distintos de JPEG. Las imágenes RAW son especialmente complicadas. Compruebe las imágenes generadas para asegurarse de que se han eliminado los metadatos no deseados. Consulte el manual para obtener más información.</translation>
    </message>
    <message>
        <source>Metadata to remove:</source>
        <translation>Metadatos que eliminar:</translation>
    </message>
    <message>
        <source>Tiff IFD&amp;0</source>
        <translation>Tiff IFD&amp;0</translation>
    </message>
    <message>
        <source>Choose at least one kind of metadata to remove.</source>
        <translation>Elija al menos un tipo de metadatos que eliminar.</translation>
    </message>
</context>
<context>
    <name>MetadataViewer</name>
    <message>
        <source>There was an error reading the file...

%1</source>
        <translation>Se produjo un error al leer el archivo…

%1</translation>
    </message>
    <message>
        <source>There was an error reading the file...

%1: %2</source>
        <translation>Se produjo un error al leer el archivo…

%1: %2</translation>
    </message>
    <message>
        <source>Changed since this run cleaned it: what follows is not the file the run wrote.</source>
        <translation>Modificado desde que esta ejecución lo limpió: lo que sigue no es el archivo que escribió la ejecución.</translation>
    </message>
</context>
<context>
    <name>OutputPage</name>
    <message>
        <source>&amp;Overwrite original</source>
        <translation>Sobrescribir el &amp;original</translation>
    </message>
    <message>
        <source>Save cleaned images in this fol&amp;der:</source>
        <translation>Guardar las imágenes limpias en esta ca&amp;rpeta:</translation>
    </message>
    <message>
        <source>Add &amp;prefix:</source>
        <translation>Añadir &amp;prefijo:</translation>
    </message>
    <message>
        <source>Add s&amp;uffix:</source>
        <translation>Añadir s&amp;ufijo:</translation>
    </message>
    <message>
        <source>C&amp;reate Folder</source>
        <translation>Cr&amp;ear carpeta</translation>
    </message>
    <message>
        <source>Output Mode:</source>
        <translation>Modo de salida:</translation>
    </message>
    <message>
        <source>Select output folder:</source>
        <translation>Seleccione la carpeta de salida:</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>No se pudo crear la carpeta %1.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>La carpeta %1 no existe.</translation>
    </message>
    <message>
        <source>The prefix %1; it must be a plain part of a file name.</source>
        <translation>El prefijo %1; debe ser una parte simple de un nombre de archivo.</translation>
    </message>
    <message>
        <source>The suffix %1; it must be a plain part of a file name.</source>
        <translation>El sufijo %1; debe ser una parte simple de un nombre de archivo.</translation>
    </message>
    <message>
        <source>Keep the original names</source>
        <translation>Conservar los nombres originales</translation>
    </message>
    <message>
        <source>Numbered: photo-0001, photo-0002 ...</source>
        <translation>Numerados: photo-0001, photo-0002...</translation>
    </message>
    <message>
        <source>Random names</source>
        <translation>Nombres aleatorios</translation>
    </message>
    <message>
        <source>Output na&amp;mes:</source>
        <translation>&amp;Nombres de salida:</translation>
    </message>
    <message>
        <source>Only cleaned copies get new names: the originals keep theirs.</source>
        <translation>Solo las copias limpias reciben nombres nuevos: los originales conservan los suyos.</translation>
    </message>
    <message>
        <source>Keep them as they are</source>
        <translation>Dejarlos como están</translation>
    </message>
    <message>
        <source>Clean them too</source>
        <translation>Limpiarlos también</translation>
    </message>
    <message>
        <source>Leave them out</source>
        <translation>Omitirlos</translation>
    </message>
    <message>
        <source>Files beside a photo with its name (.xmp, .aae, .thm, .srt, .c2pa) carry its data too.</source>
        <translation>Los archivos junto a una foto con su nombre (.xmp, .aae, .thm, .srt, .c2pa) también llevan sus datos.</translation>
    </message>
    <message>
        <source>Side &amp;files:</source>
        <translation>Archivos a&amp;djuntos:</translation>
    </message>
</context>
<context>
    <name>ProblemFiles</name>
    <message>
        <source>the folder %1 does not exist and cannot be created</source>
        <translation>la carpeta %1 no existe y no se puede crear</translation>
    </message>
    <message>
        <source>%1 is taken in %2</source>
        <translation>%1 ya está ocupado en %2</translation>
    </message>
    <message>
        <source>The failed file could not be moved away (%1)</source>
        <translation>No se pudo apartar el archivo fallido (%1)</translation>
    </message>
    <message>
        <source>1 problem file was moved to recycle bin.</source>
        <translation>Se movió 1 archivo con problemas a la papelera.</translation>
    </message>
    <message>
        <source>%1 problem files were moved to recycle bin.</source>
        <translation>Se movieron %1 archivos con problemas a la papelera.</translation>
    </message>
    <message>
        <source>1 problem file was moved to the folder %1.</source>
        <translation>Se movió 1 archivo con problemas a la carpeta %1.</translation>
    </message>
    <message>
        <source>1 problem file was moved to the trash.</source>
        <translation>Se movió 1 archivo con problemas a la papelera.</translation>
    </message>
    <message>
        <source>%1 problem files were moved to the folder %2.</source>
        <translation>Se movieron %1 archivos con problemas a la carpeta %2.</translation>
    </message>
    <message>
        <source>%1 problem files were moved to the trash.</source>
        <translation>Se movieron %1 archivos con problemas a la papelera.</translation>
    </message>
</context>
<context>
    <name>ProblemReport</name>
    <message>
        <source>Files that could not be cleaned:</source>
        <translation>Archivos que no se pudieron limpiar:</translation>
    </message>
    <message>
        <source>Files that were left out:</source>
        <translation>Archivos que se dejaron fuera:</translation>
    </message>
    <message>
        <source>The log of the run:
</source>
        <translation>El registro de la ejecución:
</translation>
    </message>
    <message>
        <source>(There is no log: the last run reported no problems.)
</source>
        <translation>(No hay registro: la última ejecución no informó de ningún problema).
</translation>
    </message>
</context>
<context>
    <name>RawFiles</name>
    <message>
        <source>1 file is a camera RAW file</source>
        <translation>1 archivo es un archivo RAW de cámara</translation>
    </message>
    <message>
        <source>%1 files are camera RAW files</source>
        <translation>%1 archivos son archivos RAW de cámara</translation>
    </message>
    <message>
        <source>: removing all metadata or Exif (with the maker notes) can leave RAW files other than DNG unreadable by raw converters, as ExifTool&apos;s documentation warns. Clean copies and keep the originals.</source>
        <translation>: eliminar todos los metadatos o Exif (con las notas del fabricante) puede dejar los archivos RAW que no sean DNG ilegibles para los reveladores RAW, como advierte la documentación de ExifTool. Limpie copias y conserve los originales.</translation>
    </message>
</context>
<context>
    <name>ReadyPage</name>
    <message>
        <source>Ready to start</source>
        <translation>Listo para empezar</translation>
    </message>
    <message>
        <source>The program has now collected enough information to begin processing the images.</source>
        <translation>El programa ya tiene información suficiente para empezar a procesar las imágenes.</translation>
    </message>
    <message>
        <source>Press &apos;start&apos; to begin!</source>
        <translation>¡Pulse «Iniciar» para empezar!</translation>
    </message>
    <message>
        <source>Skip this &amp;page in the future.</source>
        <translation>&amp;Omitir esta página en el futuro.</translation>
    </message>
</context>
<context>
    <name>ReadySummary</name>
    <message>
        <source>all metadata ExifTool supports</source>
        <translation>todos los metadatos que admite ExifTool</translation>
    </message>
    <message>
        <source>Exif</source>
        <translation>Exif</translation>
    </message>
    <message>
        <source>PS Tag &amp; Thumb</source>
        <translation>Etiqueta PS y miniatura</translation>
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
        <translation>Todos los demás</translation>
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
        <translation>Perfil ICC</translation>
    </message>
    <message>
        <source>1 image will be cleaned.</source>
        <translation>Se limpiará 1 imagen.</translation>
    </message>
    <message>
        <source>%1 images will be cleaned.</source>
        <translation>Se limpiarán %1 imágenes.</translation>
    </message>
    <message>
        <source>The originals will be replaced by their cleaned versions; the metadata removed from them cannot be brought back.</source>
        <translation>Los originales se sustituirán por sus versiones limpias; los metadatos que se les quiten no se podrán recuperar.</translation>
    </message>
    <message>
        <source>The cleaned copies go to the folder %1; the originals stay as they are.</source>
        <translation>Las copias limpias se guardan en la carpeta %1; los originales no se modifican.</translation>
    </message>
    <message>
        <source>The cleaned copies are saved beside the originals with the prefix &quot;%1&quot;; the originals stay as they are.</source>
        <translation>Las copias limpias se guardan junto a los originales con el prefijo «%1»; los originales no se modifican.</translation>
    </message>
    <message>
        <source>The cleaned copies are saved beside the originals with the suffix &quot;%1&quot;; the originals stay as they are.</source>
        <translation>Las copias limpias se guardan junto a los originales con el sufijo «%1»; los originales no se modifican.</translation>
    </message>
    <message>
        <source>The cleaned files get the file date you set.</source>
        <translation>Los archivos limpios reciben la fecha de archivo que ha establecido.</translation>
    </message>
    <message>
        <source>The cleaned files get random file dates.</source>
        <translation>Los archivos limpios reciben fechas de archivo aleatorias.</translation>
    </message>
    <message>
        <source>Originals that cannot be cleaned are moved to the recycle bin.</source>
        <translation>Los originales que no se puedan limpiar se moverán a la papelera.</translation>
    </message>
    <message>
        <source>Originals that cannot be cleaned are moved to %1.</source>
        <translation>Los originales que no se puedan limpiar se moverán a %1.</translation>
    </message>
    <message>
        <source>Tiff IFD0</source>
        <translation>Tiff IFD0</translation>
    </message>
    <message>
        <source>Originals that cannot be cleaned are moved to the trash.</source>
        <translation>Los originales que no se puedan limpiar se moverán a la papelera.</translation>
    </message>
    <message>
        <source>To be removed: %1.</source>
        <translation>Se eliminarán: %1.</translation>
    </message>
    <message>
        <source>The cleaned files get the file date %1.</source>
        <translation>Los archivos limpios reciben la fecha de archivo %1.</translation>
    </message>
    <message>
        <source>The copies are numbered in the order of the list: photo-0001, photo-0002 ...</source>
        <translation>Las copias se numeran en el orden de la lista: photo-0001, photo-0002...</translation>
    </message>
    <message>
        <source>Each copy gets a random name.</source>
        <translation>Cada copia recibe un nombre aleatorio.</translation>
    </message>
    <message>
        <source>The images&apos; XMP, THM and SRT side files are cleaned with them; AAE and C2PA are not rewritten.</source>
        <translation>Los archivos adjuntos XMP, THM y SRT de las imágenes se limpian con ellas; AAE y C2PA no se reescriben.</translation>
    </message>
    <message>
        <source>No side file is written beside the copies.</source>
        <translation>No se escribe ningún archivo adjunto junto a las copias.</translation>
    </message>
</context>
<context>
    <name>ResetDate</name>
    <message>
        <source>The date and time the cleaned files get (1980 to 2100):</source>
        <translation>La fecha y hora que recibirán los archivos limpios (de 1980 a 2100):</translation>
    </message>
    <message>
        <source>Set Date and Time</source>
        <translation>Establecer fecha y hora</translation>
    </message>
</context>
<context>
    <name>ResultList</name>
    <message>
        <source>This run: %1</source>
        <translation>Esta ejecución: %1</translation>
    </message>
    <message>
        <source>The check found nothing identifying.</source>
        <translation>La comprobación no encontró nada identificativo.</translation>
    </message>
    <message>
        <source>%1 → %2 tags</source>
        <translation>%1 → %2 etiquetas</translation>
    </message>
    <message>
        <source>tags before: %1</source>
        <translation>etiquetas antes: %1</translation>
    </message>
    <message>
        <source>tags left: %1</source>
        <translation>etiquetas restantes: %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>%1 cannot be read</source>
        <translation>no se puede leer %1</translation>
    </message>
    <message>
        <source>the settings in %1 cannot be written</source>
        <translation>no se puede escribir la configuración en %1</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 es de solo lectura</translation>
    </message>
    <message>
        <source>no private folder could be made in the user&apos;s cache folder</source>
        <translation>no se pudo crear una carpeta privada en la carpeta de caché del usuario</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 no es un archivo normal</translation>
    </message>
    <message>
        <source>the settings store is not a regular file</source>
        <translation>el almacén de la configuración no es un archivo normal</translation>
    </message>
    <message>
        <source>%1 is larger than %2 KB, far more than Pelaro&apos;s settings take; it was not read, and the default settings are used.</source>
        <translation>%1 ocupa más de %2 KB, mucho más de lo que ocupan los ajustes de Pelaro; no se ha leído y se usan los ajustes predeterminados.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 KB, far more than Pelaro&apos;s settings take; it is left as it is.</source>
        <translation>%1 ocupa más de %2 KB, mucho más de lo que ocupan los ajustes de Pelaro; se deja tal como está.</translation>
    </message>
</context>
<context>
    <name>StagingFolders</name>
    <message>
        <source>no private folder could be made</source>
        <translation>no se pudo crear ninguna carpeta privada</translation>
    </message>
    <message>
        <source>%1 cannot be made: %2</source>
        <translation>no se puede crear %1: %2</translation>
    </message>
    <message>
        <source>the lock cannot be taken</source>
        <translation>no se puede obtener el bloqueo</translation>
    </message>
    <message>
        <source>the output folder was moved or replaced during the run</source>
        <translation>la carpeta de salida se movió o se sustituyó durante la ejecución</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>la carpeta es de solo lectura</translation>
    </message>
</context>
<context>
    <name>TextViewer</name>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>&amp;Guardar como…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Archivos de texto (*.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The text could not be saved to %1: %2</source>
        <translation>No se pudo guardar el texto en %1: %2</translation>
    </message>
    <message>
        <source>no match</source>
        <translation>sin coincidencias</translation>
    </message>
    <message>
        <source>(binary data, %1 bytes)</source>
        <translation>(datos binarios, %1 bytes)</translation>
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
        <translation>Exif es el formato de metadatos estándar que usan las cámaras digitales para guardar información sobre la imagen, la ubicación, los ajustes de la cámara, etc. Se encuentra en imágenes JPG, TIFF, PNG, MIFF y HDP, así como en muchas imágenes RAW basadas en TIFF.</translation>
    </message>
    <message>
        <source>Exif GPS</source>
        <translation>Exif GPS</translation>
    </message>
    <message>
        <source>GeoLocation data is used to store information about the location where the photo was taken. The GPS tags are part of the EXIF standard, and are stored in a separate section within the EXIF information.</source>
        <translation>Los datos de geolocalización guardan información sobre el lugar donde se tomó la foto. Las etiquetas GPS forman parte del estándar EXIF y se guardan en una sección propia dentro de la información EXIF.</translation>
    </message>
    <message>
        <source>Exif thumbnail image</source>
        <translation>Miniatura Exif</translation>
    </message>
    <message>
        <source>A thumbnail is a small representation of the image that can be used to quickly display a preview of the image.</source>
        <translation>Una miniatura es una versión reducida de la imagen que sirve para mostrar rápidamente una vista previa.</translation>
    </message>
    <message>
        <source>ICC Color Profile</source>
        <translation>Perfil de color ICC</translation>
    </message>
    <message>
        <source>ICC profile information is used in many different file types including JPEG, TIFF, PDF, Photoshop, PNG, MIFF, PICT and some RAW formats. Removing this tag may change the color appearance of the image.</source>
        <translation>La información del perfil ICC se usa en muchos tipos de archivo, como JPEG, TIFF, PDF, Photoshop, PNG, MIFF, PICT y algunos formatos RAW. Eliminar esta etiqueta puede cambiar el aspecto de los colores de la imagen.</translation>
    </message>
    <message>
        <source>XMP</source>
        <translation>XMP</translation>
    </message>
    <message>
        <source>XMP is a metadata format which is being pushed by Adobe. Information in this format can be embedded in many different image file types including JPG, JP2, TIFF, GIF, EPS, PDF, PSD, DNG, PNG, DJVU and MIFF, as well as videos and audio formats.</source>
        <translation>XMP es un formato de metadatos impulsado por Adobe. La información en este formato puede incrustarse en muchos tipos de archivo de imagen, como JPG, JP2, TIFF, GIF, EPS, PDF, PSD, DNG, PNG, DJVU y MIFF, así como en formatos de vídeo y audio.</translation>
    </message>
    <message>
        <source>IPTC</source>
        <translation>IPTC</translation>
    </message>
    <message>
        <source>This is an older meta information format that is slowly being phased out in favor of XMP. IPTC information may be embedded in JPG, TIFF, PNG, MIFF, PS, PDF, PSD and DNG images.</source>
        <translation>Es un formato de metadatos más antiguo que poco a poco se está abandonando en favor de XMP. La información IPTC puede estar incrustada en imágenes JPG, TIFF, PNG, MIFF, PS, PDF, PSD y DNG.</translation>
    </message>
    <message>
        <source>All other supported</source>
        <translation>Todos los demás admitidos</translation>
    </message>
    <message>
        <source>This includes the Jpeg Comment, AFCP, CanonVRD, FotoStation, PhotoMechanic, MIE, Ducky and MakerNotes.</source>
        <translation>Incluye el comentario JPEG, AFCP, CanonVRD, FotoStation, PhotoMechanic, MIE, Ducky y MakerNotes.</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Prefijo</translation>
    </message>
    <message>
        <source>The prefix text is added IN FRONT of the current filename, in order to create a new image file.</source>
        <translation>El texto del prefijo se añade DELANTE del nombre de archivo actual para crear un nuevo archivo de imagen.</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Sufijo</translation>
    </message>
    <message>
        <source>The suffix text is added AFTER of the current filename, in order to create a new image file.</source>
        <translation>El texto del sufijo se añade DETRÁS del nombre de archivo actual para crear un nuevo archivo de imagen.</translation>
    </message>
    <message>
        <source>Photoshop Tag &amp; Thumbnail</source>
        <translation>Etiqueta y miniatura de Photoshop</translation>
    </message>
    <message>
        <source>Photoshop tags are found in PSD files, as well as inside embedded Photoshop information in many other file types (JPEG, TIFF, PDF, PNG to name a few). Removing this tag will also remove the IPTC tag.</source>
        <translation>Las etiquetas de Photoshop se encuentran en los archivos PSD, así como en la información de Photoshop incrustada en muchos otros tipos de archivo (JPEG, TIFF, PDF y PNG, por ejemplo). Al eliminar esta etiqueta también se elimina la etiqueta IPTC.</translation>
    </message>
    <message>
        <source>Remove all supported tags</source>
        <translation>Eliminar todas las etiquetas admitidas</translation>
    </message>
    <message>
        <source>Use this option to make sure that you remove as much metadata information as possible! There is one exception: The Adobe APP14 is not removed because doing so may change the image apperance.</source>
        <translation>¡Use esta opción para eliminar tantos metadatos como sea posible! Hay una excepción: Adobe APP14 no se elimina porque hacerlo podría cambiar el aspecto de la imagen.</translation>
    </message>
    <message>
        <source>Obfuscate file dates</source>
        <translation>Ofuscar las fechas de los archivos</translation>
    </message>
    <message>
        <source>The date of the image file can potentially reveal information about when the image was taken and/or modified. This option will set the file&apos;s Created, Modified and Accessed dates to a new date (defaults: 1980-2010 for random dates and 1980-01-01 00:00:00 for the specific date). Please note that dates may change when the file is later altered, move, copied etc.</source>
        <translation>La fecha del archivo de imagen puede revelar cuándo se tomó o modificó la imagen. Esta opción cambia las fechas de creación, modificación y acceso del archivo a una fecha nueva (predeterminado: entre 1980 y 2010 para fechas aleatorias y 1980-01-01 00:00:00 para la fecha fija). Tenga en cuenta que las fechas pueden cambiar si más adelante el archivo se modifica, se mueve, se copia, etc.</translation>
    </message>
    <message>
        <source>Move erroneous files</source>
        <translation>Mover los archivos con errores</translation>
    </message>
    <message>
        <source>If there was an error and the file could not be processed (as indicated by the logs), this allows you to move the original file to a folder or delete it. Note that if you choose to move the file to a folder, and another file with the same name already exists, the file will not be moved. Note: This does not apply to warnings, only errors. Files with warnings will still be processed, but may be visible in the logs.</source>
        <translation>Si hubo un error y el archivo no se pudo procesar (como indican los registros), esta opción le permite mover el archivo original a una carpeta o eliminarlo. Tenga en cuenta que si elige moverlo a una carpeta donde ya existe un archivo con el mismo nombre, no se moverá. Nota: esto solo afecta a los errores, no a las advertencias. Los archivos con advertencias se procesan igualmente, pero pueden aparecer en los registros.</translation>
    </message>
    <message>
        <source>GeoTIFF</source>
        <translation>GeoTIFF</translation>
    </message>
    <message>
        <source>GeoLocation data is used to store information about the location where the photo was taken. GeoTIFF is used by TIFF files or image formats based on the TIFF file format.</source>
        <translation>Los datos de geolocalización guardan información sobre el lugar donde se tomó la foto. GeoTIFF lo usan los archivos TIFF y los formatos de imagen basados en TIFF.</translation>
    </message>
    <message>
        <source>Adobe APP14</source>
        <translation>Adobe APP14</translation>
    </message>
    <message>
        <source>This tag is present in JPEG files and contains encoding information. If removed, the image apperance may be altered. Because of this it is not recommended to remove. It contains no personal information, but does indicate that an Adobe product has been used.</source>
        <translation>Esta etiqueta está presente en los archivos JPEG y contiene información de codificación. Si se elimina, el aspecto de la imagen puede cambiar; por eso no se recomienda eliminarla. No contiene información personal, pero indica que se ha usado un producto de Adobe.</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>Añadir imágenes</translation>
    </message>
    <message>
        <source>Add Images from Folder</source>
        <translation>Añadir imágenes desde una carpeta</translation>
    </message>
    <message>
        <source>Same as above, but you choose a folder and the program will add all images found in this folder and its sub-folders.</source>
        <translation>Igual que el anterior, pero usted elige una carpeta y el programa añade todas las imágenes que encuentre en ella y en sus subcarpetas.</translation>
    </message>
    <message>
        <source>Keep image orientation</source>
        <translation>Conservar la orientación de la imagen</translation>
    </message>
    <message>
        <source>A photo taken with the camera turned is stored on its side, with a tag (Orientation) that tells viewers to turn it upright. Removing all metadata removes that tag too, and the photo then appears on its side. When this is ticked, the Orientation tag is written back into the cleaned file, and nothing else is kept.</source>
        <translation>Una foto tomada con la cámara girada se guarda de lado, con una etiqueta (Orientation) que indica a los visores que la pongan derecha. Al eliminar todos los metadatos también se elimina esa etiqueta, y la foto aparece de lado. Si esta casilla está marcada, la etiqueta Orientation se vuelve a escribir en el archivo limpio, y no se conserva nada más.</translation>
    </message>
    <message>
        <source>Clear the file list</source>
        <translation>Vaciar la lista de archivos</translation>
    </message>
    <message>
        <source>Remove selected files</source>
        <translation>Quitar los archivos seleccionados</translation>
    </message>
    <message>
        <source>Browse for a folder to put the cleaned images in...</source>
        <translation>Buscar una carpeta donde guardar las imágenes limpias…</translation>
    </message>
    <message>
        <source>Remove Tiff IFD0 data</source>
        <translation>Eliminar los datos de Tiff IFD0</translation>
    </message>
    <message>
        <source>Tiff images can contain information in the first data chunk (IFD0), separate from other tags. This applies to TIFF files as well as image types based on the TIFF file format: ARQ, ARW, CR2, DNG, ERF, EXIF, FFF, HDP, WDP, JXR, IIQ, MEF, MOS, NEF, NRW, ORF, ORI, PEF, RW2, RWL, SR2 &amp; SRW.</source>
        <translation>Las imágenes Tiff pueden contener información en el primer bloque de datos (IFD0), separada de las demás etiquetas. Esto se aplica a los archivos TIFF y a los tipos de imagen basados en el formato TIFF: ARQ, ARW, CR2, DNG, ERF, EXIF, FFF, HDP, WDP, JXR, IIQ, MEF, MOS, NEF, NRW, ORF, ORI, PEF, RW2, RWL, SR2 &amp; SRW.</translation>
    </message>
    <message>
        <source>Click here to add images, or drag and drop them onto the file list to the right.<byte value="xd"/>
<byte value="xd"/>
This program is primarily designed to work on JPEG images, but also works with other file formats, including: ARQ, ARW, CR2, CR3, CRW, CIFF, CS1, DCP, DNG, EPS, EPSF, FFF, FLIF, IND, INSP, ERF, HDP, HEIC, HEIF, WDP, JP2, JPX, JPEG, JXL, MEF, MIE, MOS, MPO, MRW, NEF, NRW, ORF, ORI, PEF, PS, PSB, RAF, RAW, RW2, RWL, SR2, SRW, THM, TIFF, VRD, X3F, WebP, AVIF, GIF &amp; APNG.<byte value="xd"/>
<byte value="xd"/>
Videos (MP4, MOV, M4V, 3GP &amp; 3G2) are cleaned of their metadata (GPS, dates, device, XMP), not re-encoded: the picture and sound stay exactly as they are.</source>
        <translation>Haga clic aquí para añadir imágenes, o arrástrelas y suéltelas en la lista de archivos de la derecha.<byte value="xd"/>
<byte value="xd"/>
Este programa está pensado sobre todo para imágenes JPEG, pero también funciona con otros formatos de archivo, entre ellos: ARQ, ARW, CR2, CR3, CRW, CIFF, CS1, DCP, DNG, EPS, EPSF, FFF, FLIF, IND, INSP, ERF, HDP, HEIC, HEIF, WDP, JP2, JPX, JPEG, JXL, MEF, MIE, MOS, MPO, MRW, NEF, NRW, ORF, ORI, PEF, PS, PSB, RAF, RAW, RW2, RWL, SR2, SRW, THM, TIFF, VRD, X3F, WebP, AVIF, GIF &amp; APNG.<byte value="xd"/>
<byte value="xd"/>
A los vídeos (MP4, MOV, M4V, 3GP &amp; 3G2) se les quitan los metadatos (GPS, fechas, dispositivo, XMP) sin volver a codificarlos: la imagen y el sonido quedan exactamente como estaban.</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>the recycle bin refused it</source>
        <translation>la papelera lo rechazó</translation>
    </message>
    <message>
        <source>no home folder to keep a trash in</source>
        <translation>no hay carpeta personal donde tener una papelera</translation>
    </message>
    <message>
        <source>the trash folder %1 cannot be used</source>
        <translation>no se puede usar la carpeta de papelera %1</translation>
    </message>
    <message>
        <source>no free name in the trash %1</source>
        <translation>no queda ningún nombre libre en la papelera %1</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <source>Welcome to Pelaro!</source>
        <translation>¡Le damos la bienvenida a Pelaro!</translation>
    </message>
    <message>
        <source>This program deletes metadata tags and thumbnails from inside image files. This helps to protect your online privacy, as well as saving disk space. Click &apos;next&apos; to begin.</source>
        <translation>Este programa elimina las etiquetas de metadatos y las miniaturas de los archivos de imagen. Esto ayuda a proteger su privacidad en línea y, además, ahorra espacio en disco. Pulse «Siguiente» para empezar.</translation>
    </message>
    <message>
        <source>Homepage:</source>
        <translation>Página web:</translation>
    </message>
</context>
<context>
    <name>WhatIsLeft</name>
    <message>
        <source>%1 tags in %2</source>
        <translation>%1 etiquetas en %2</translation>
    </message>
    <message>
        <source>kept by your choice</source>
        <translation>conservado por elección suya</translation>
    </message>
    <message>
        <source>could not be removed (%1)</source>
        <translation>no se pudo eliminar (%1)</translation>
    </message>
    <message>
        <source>an attribute the file system keeps beside the file, not image metadata</source>
        <translation>un atributo que el sistema de archivos guarda junto al archivo, no metadatos de la imagen</translation>
    </message>
    <message>
        <source>part of the RAW format</source>
        <translation>parte del formato RAW</translation>
    </message>
    <message>
        <source>part of the TIFF structure</source>
        <translation>parte de la estructura TIFF</translation>
    </message>
    <message>
        <source>ExifTool left it in the file although its category was ticked</source>
        <translation>ExifTool lo dejó en el archivo aunque su categoría estaba marcada</translation>
    </message>
    <message>
        <source>1 file still holds identifying metadata.</source>
        <translation>1 archivo aún contiene metadatos identificativos.</translation>
    </message>
    <message>
        <source>%1 files still hold identifying metadata.</source>
        <translation>%1 archivos aún contienen metadatos identificativos.</translation>
    </message>
    <message>
        <source>All cleaned files are free of identifying metadata.</source>
        <translation>Ningún archivo limpio contiene metadatos identificativos.</translation>
    </message>
    <message>
        <source>No file that could be checked holds identifying metadata.</source>
        <translation>Ninguno de los archivos que se pudieron comprobar contiene metadatos identificativos.</translation>
    </message>
    <message>
        <source>1 file could not be checked.</source>
        <translation>No se pudo comprobar 1 archivo.</translation>
    </message>
    <message>
        <source>%1 files could not be checked.</source>
        <translation>No se pudieron comprobar %1 archivos.</translation>
    </message>
    <message>
        <source>could not be checked: %1</source>
        <translation>no se pudo comprobar: %1</translation>
    </message>
    <message>
        <source>1 file holds nothing identifying.</source>
        <translation>1 archivo no contiene nada identificativo.</translation>
    </message>
    <message>
        <source>%1 files hold nothing identifying.</source>
        <translation>%1 archivos no contienen nada identificativo.</translation>
    </message>
    <message>
        <source>comment</source>
        <translation>comentario</translation>
    </message>
    <message>
        <source>content credentials</source>
        <translation>credenciales de contenido</translation>
    </message>
    <message>
        <source>date</source>
        <translation>fecha</translation>
    </message>
    <message>
        <source>device</source>
        <translation>dispositivo</translation>
    </message>
    <message>
        <source>download origin</source>
        <translation>origen de la descarga</translation>
    </message>
    <message>
        <source>edit history</source>
        <translation>historial de edición</translation>
    </message>
    <message>
        <source>embedded image</source>
        <translation>imagen incrustada</translation>
    </message>
    <message>
        <source>generator text</source>
        <translation>texto del programa generador</translation>
    </message>
    <message>
        <source>identifier</source>
        <translation>identificador</translation>
    </message>
    <message>
        <source>location</source>
        <translation>ubicación</translation>
    </message>
    <message>
        <source>person</source>
        <translation>persona</translation>
    </message>
    <message>
        <source>trailing data</source>
        <translation>datos finales añadidos</translation>
    </message>
    <message>
        <source>ExifTool cannot remove it from this kind of file</source>
        <translation>ExifTool no puede eliminarlo de este tipo de archivo</translation>
    </message>
    <message>
        <source>ExifTool %1 or newer removes it</source>
        <translation>ExifTool %1 o posterior lo elimina</translation>
    </message>
    <message>
        <source>ExifTool %1 or newer removes it; this is %2</source>
        <translation>ExifTool %1 o posterior lo elimina; la versión en uso es %2</translation>
    </message>
    <message>
        <source>1 file keeps data you chose to keep.</source>
        <translation>1 archivo conserva datos que usted eligió conservar.</translation>
    </message>
    <message>
        <source>%1 files keep data you chose to keep.</source>
        <translation>%1 archivos conservan datos que usted eligió conservar.</translation>
    </message>
    <message>
        <source>1 file holds data that could not be removed.</source>
        <translation>1 archivo contiene datos que no se pudieron eliminar.</translation>
    </message>
    <message>
        <source>%1 files hold data that could not be removed.</source>
        <translation>%1 archivos contienen datos que no se pudieron eliminar.</translation>
    </message>
    <message>
        <source>The check was stopped before 1 file was read.</source>
        <translation>La comprobación se detuvo antes de leer 1 archivo.</translation>
    </message>
    <message>
        <source>The check was stopped before %1 files were read.</source>
        <translation>La comprobación se detuvo antes de leer %1 archivos.</translation>
    </message>
    <message>
        <source>part of the video&apos;s structure</source>
        <translation>parte de la estructura del vídeo</translation>
    </message>
    <message>
        <source>cleaning removes it</source>
        <translation>la limpieza lo elimina</translation>
    </message>
    <message>
        <source>part of the Photoshop file&apos;s structure</source>
        <translation>parte de la estructura del archivo de Photoshop</translation>
    </message>
    <message>
        <source>ExifTool cannot remove a segment inside the image data</source>
        <translation>ExifTool no puede eliminar un segmento dentro de los datos de la imagen</translation>
    </message>
    <message>
        <source>metadata inside the image data</source>
        <translation>metadatos dentro de los datos de la imagen</translation>
    </message>
    <message>
        <source>the file name holds a date</source>
        <translation>el nombre del archivo contiene una fecha</translation>
    </message>
</context>
<context>
    <name>WhatIsLeftCheck</name>
    <message>
        <source>ExifTool gave no information about this file</source>
        <translation>ExifTool no dio ninguna información sobre este archivo</translation>
    </message>
    <message>
        <source>ExifTool&apos;s answer could not be read (%1)</source>
        <translation>No se pudo leer la respuesta de ExifTool (%1)</translation>
    </message>
    <message>
        <source>ExifTool ended abnormally while reading this file</source>
        <translation>ExifTool terminó de forma anómala al leer este archivo</translation>
    </message>
    <message>
        <source>ExifTool made no progress on this file for too long and was stopped</source>
        <translation>ExifTool no avanzó con este archivo durante demasiado tiempo y se detuvo</translation>
    </message>
    <message>
        <source>ExifTool could not be started (%1)</source>
        <translation>No se pudo iniciar ExifTool (%1)</translation>
    </message>
    <message>
        <source>The check was not sent to ExifTool (%1)</source>
        <translation>La comprobación no se envió a ExifTool (%1)</translation>
    </message>
    <message>
        <source>it is not a regular file (a FIFO, a device or a socket)</source>
        <translation>no es un archivo normal (un FIFO, un dispositivo o un socket)</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>The settings could not be saved (%1). The settings saved before are kept.</source>
        <translation>No se pudo guardar la configuración (%1). Se mantiene la configuración guardada anteriormente.</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Siguiente &gt;</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Start &gt;</source>
        <translation>&amp;Iniciar &gt;</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Sa&amp;lir</translation>
    </message>
    <message>
        <source>Choose Image Files</source>
        <translation>Elegir archivos de imagen</translation>
    </message>
    <message>
        <source>Add the images you want to clean. When you are ready, click &apos;next&apos; to continue to the output page.</source>
        <translation>Añada las imágenes que quiera limpiar. Cuando esté listo, pulse «Siguiente» para pasar a la página de salida.</translation>
    </message>
    <message>
        <source>Options (1/3)</source>
        <translation>Opciones (1/3)</translation>
    </message>
    <message>
        <source>Decide where and how to save the cleaned files. Click &apos;next&apos; to continue to the second options page.</source>
        <translation>Decida dónde y cómo guardar los archivos limpios. Pulse «Siguiente» para pasar a la segunda página de opciones.</translation>
    </message>
    <message>
        <source>Options (2/3)</source>
        <translation>Opciones (2/3)</translation>
    </message>
    <message>
        <source>Decide which metadata tags you want to remove.</source>
        <translation>Decida qué etiquetas de metadatos quiere eliminar.</translation>
    </message>
    <message>
        <source>Options (3/3)</source>
        <translation>Opciones (3/3)</translation>
    </message>
    <message>
        <source>Set additional options and processing rules.</source>
        <translation>Establezca opciones adicionales y reglas de procesamiento.</translation>
    </message>
    <message>
        <source>Ready to Start</source>
        <translation>Listo para empezar</translation>
    </message>
    <message>
        <source>The wizard has now collected enough information to begin processing the images!</source>
        <translation>¡El asistente ya tiene información suficiente para empezar a procesar las imágenes!</translation>
    </message>
    <message>
        <source>Cleaning Images</source>
        <translation>Limpiando las imágenes</translation>
    </message>
    <message>
        <source>Please wait while the images are being processed...</source>
        <translation>Espere mientras se procesan las imágenes…</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminado</translation>
    </message>
    <message>
        <source>The wizard has finished cleaning the images! Press the exit button to quit, or the back button to process more files.</source>
        <translation>¡El asistente ha terminado de limpiar las imágenes! Pulse «Salir» para cerrar el programa, o «Atrás» para procesar más archivos.</translation>
    </message>
    <message>
        <source>Error %1: %2</source>
        <translation>Error %1: %2</translation>
    </message>
    <message>
        <source>No images are listed.</source>
        <translation>No hay ninguna imagen en la lista.</translation>
    </message>
    <message>
        <source>The output folder, prefix or suffix is empty.</source>
        <translation>La carpeta de salida, el prefijo o el sufijo están vacíos.</translation>
    </message>
    <message>
        <source>No kind of metadata is chosen for removal.</source>
        <translation>No se ha elegido ningún tipo de metadatos para eliminar.</translation>
    </message>
    <message>
        <source>Problem Log</source>
        <translation>Registro de problemas</translation>
    </message>
    <message>
        <source>What Is Left</source>
        <translation>Lo que queda</translation>
    </message>
    <message>
        <source>Do you want to close Pelaro?</source>
        <translation>¿Quiere cerrar Pelaro?</translation>
    </message>
    <message>
        <source>The desktop has no program to open this folder:

%1

Copy its path to the clipboard?</source>
        <translation>El escritorio no tiene ningún programa para abrir esta carpeta:

%1

¿Desea copiar su ruta al portapapeles?</translation>
    </message>
</context>
<context>
    <name>frmReport</name>
    <message>
        <source>Metadata Viewer - %1</source>
        <translation>Visor de metadatos - %1</translation>
    </message>
</context>
<context>
    <name>pelaro-cli</name>
    <message>
        <source>The output exists already and was kept (--yes replaces it)</source>
        <translation>La salida ya existe y se ha conservado (--yes la reemplaza)</translation>
    </message>
    <message>
        <source>Listed more than once, cleaned once</source>
        <translation>Aparece más de una vez, se ha limpiado una vez</translation>
    </message>
    <message>
        <source>Not started: the run was interrupted</source>
        <translation>No iniciado: la ejecución se interrumpió</translation>
    </message>
    <message>
        <source>Interrupted before anything was cleaned.</source>
        <translation>Interrumpido antes de limpiar nada.</translation>
    </message>
    <message>
        <source>Stopping: no new file is started; the files in hand are being finished.</source>
        <translation>Deteniendo: no se inicia ningún archivo nuevo; se terminan los que están en curso.</translation>
    </message>
    <message>
        <source>The output exists already and would be kept (--yes replaces it)</source>
        <translation>La salida ya existe y se conservaría (--yes la reemplaza)</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (exists; kept without --yes)</source>
        <translation>%1 -&gt; %2 (existe; se conserva sin --yes)</translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (replaces the existing file)</source>
        <translation>%1 -&gt; %2 (reemplaza el archivo existente)</translation>
    </message>
    <message>
        <source>Dry run, nothing was written. Files to clean: %1.</source>
        <translation>Simulación, no se escribió nada. Archivos que limpiar: %1.</translation>
    </message>
    <message>
        <source>%1 still holds identifying metadata: %2</source>
        <translation>%1 aún contiene metadatos identificativos: %2</translation>
    </message>
    <message>
        <source>not cleaned: %1: %2</source>
        <translation>no se ha limpiado: %1: %2</translation>
    </message>
    <message>
        <source>kept: %1 exists already (--yes replaces it)</source>
        <translation>conservado: %1 ya existe (--yes lo reemplaza)</translation>
    </message>
    <message>
        <source>Files cleaned: %1</source>
        <translation>Archivos limpiados: %1</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>fallidos: %1</translation>
    </message>
    <message>
        <source>skipped: %1</source>
        <translation>omitidos: %1</translation>
    </message>
    <message>
        <source>existing outputs kept: %1</source>
        <translation>salidas existentes conservadas: %1</translation>
    </message>
    <message>
        <source>not started: %1</source>
        <translation>no iniciados: %1</translation>
    </message>
    <message>
        <source> (%1 s).</source>
        <translation> (%1 s).</translation>
    </message>
    <message>
        <source>Cancelled: %1</source>
        <translation>Cancelados: %1</translation>
    </message>
    <message>
        <source>Problem log: %1</source>
        <translation>Registro de problemas: %1</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <source>Show Pelaro&apos;s version and the ExifTool it runs, and exit.</source>
        <translation>Mostrar la versión de Pelaro y el ExifTool que usa, y salir.</translation>
    </message>
    <message>
        <source>Clean the originals in place.</source>
        <translation>Limpiar los originales en su sitio.</translation>
    </message>
    <message>
        <source>Write the cleaned copies into DIR (made when missing).</source>
        <translation>Escribir las copias limpias en DIR (se crea si no existe).</translation>
    </message>
    <message>
        <source>Write each cleaned copy beside its original, named TEXT and the original&apos;s name.</source>
        <translation>Escribir cada copia limpia junto a su original, con el nombre TEXT seguido del nombre del original.</translation>
    </message>
    <message>
        <source>Write each cleaned copy beside its original, named the original&apos;s name with TEXT before the extension. The default, with &quot;_cleaned&quot;. At most one of --overwrite, --folder, --prefix and --suffix.</source>
        <translation>Escribir cada copia limpia junto a su original, con el nombre del original y TEXT antes de la extensión. Es lo predeterminado, con «_cleaned». Como mucho una de --overwrite, --folder, --prefix y --suffix.</translation>
    </message>
    <message>
        <source>The kinds of metadata to remove, comma-separated: all (the default: everything the window&apos;s &quot;All supported&quot; removes), or any of %1, which work as the window&apos;s boxes. For check: what was removed on purpose; the rest counts as kept by choice.</source>
        <translation>Los tipos de metadatos que eliminar, separados por comas: all (lo predeterminado: todo lo que elimina «Todos los admitidos» en la ventana), o cualquiera de %1, que funcionan como las casillas de la ventana. Para check: lo que se eliminó a propósito; el resto cuenta como conservado por elección.</translation>
    </message>
    <message>
        <source>Do not clean a file about which ExifTool has a minor warning.</source>
        <translation>No limpiar un archivo sobre el que ExifTool da una advertencia menor.</translation>
    </message>
    <message>
        <source>Give each cleaned file a random date (random), or the date WHEN, &quot;YYYY-MM-DD HH:MM:SS&quot; (years 1980 to 2100).</source>
        <translation>Dar a cada archivo limpio una fecha aleatoria (random) o la fecha WHEN, &quot;YYYY-MM-DD HH:MM:SS&quot; (años de 1980 a 2100).</translation>
    </message>
    <message>
        <source>Move the originals ExifTool could not read to the trash (trash) or into DIR (write ./trash for a folder of that name).</source>
        <translation>Mover los originales que ExifTool no pudo leer a la papelera (trash) o a DIR (escriba ./trash para una carpeta con ese nombre).</translation>
    </message>
    <message>
        <source>Write a photo&apos;s orientation back after removing Exif, so it stays upright (the default).</source>
        <translation>Volver a escribir la orientación de una foto tras eliminar Exif, para que siga derecha (lo predeterminado).</translation>
    </message>
    <message>
        <source>Remove the orientation with the rest of Exif.</source>
        <translation>Eliminar la orientación junto con el resto de Exif.</translation>
    </message>
    <message>
        <source>Start from the window&apos;s stored settings instead of its first-run options (settings.ini beside pelaro-cli when a PORTABLE file is there, otherwise the user&apos;s settings). Options given as well override them.</source>
        <translation>Partir de la configuración guardada de la ventana en lugar de sus opciones del primer inicio (settings.ini junto a pelaro-cli si hay allí un archivo PORTABLE; si no, la configuración del usuario). Las opciones indicadas además tienen prioridad.</translation>
    </message>
    <message>
        <source>Run N ExifTool processes side by side (default: one per processor core).</source>
        <translation>Ejecutar N procesos de ExifTool en paralelo (predeterminado: uno por núcleo de procesador).</translation>
    </message>
    <message>
        <source>Also take the paths listed in FILE, one a line (- reads standard input).</source>
        <translation>Tomar también las rutas enumeradas en FILE, una por línea (- lee la entrada estándar).</translation>
    </message>
    <message>
        <source>The --files-from list separates its paths with NUL characters.</source>
        <translation>La lista de --files-from separa sus rutas con caracteres NUL.</translation>
    </message>
    <message>
        <source>Print each input and the output it would get; write nothing.</source>
        <translation>Mostrar cada entrada y la salida que obtendría; no escribir nada.</translation>
    </message>
    <message>
        <source>Replace cleaned copies that exist already. Without it they are kept and reported as declined; pelaro-cli never asks.</source>
        <translation>Reemplazar las copias limpias que ya existen. Sin esta opción se conservan y se informan como declined; pelaro-cli nunca pregunta.</translation>
    </message>
    <message>
        <source>Print JSON Lines on standard output: one object per file, then a summary object (show: ExifTool&apos;s JSON).</source>
        <translation>Escribir JSON Lines en la salida estándar: un objeto por archivo y después un objeto de resumen (show: el JSON de ExifTool).</translation>
    </message>
    <message>
        <source>No progress bar and no summary (check: no report; the exit code tells).</source>
        <translation>Sin barra de progreso ni resumen (check: sin informe; lo dice el código de salida).</translation>
    </message>
    <message>
        <source>Files and folders.</source>
        <translation>Archivos y carpetas.</translation>
    </message>
    <message>
        <source>--remove needs at least one kind of metadata</source>
        <translation>--remove necesita al menos un tipo de metadatos</translation>
    </message>
    <message>
        <source>--remove: &quot;all&quot; cannot be combined with other kinds; list them one by one</source>
        <translation>--remove: «all» no se puede combinar con otros tipos; enumérelos uno por uno</translation>
    </message>
    <message>
        <source>--remove: &quot;%1&quot; is no kind of metadata; use all or any of %2</source>
        <translation>--remove: «%1» no es un tipo de metadatos; use all o cualquiera de %2</translation>
    </message>
    <message>
        <source>--reset-dates: &quot;%1&quot; is neither random nor a date in the form &quot;YYYY-MM-DD HH:MM:SS&quot;</source>
        <translation>--reset-dates: «%1» no es random ni una fecha con la forma &quot;YYYY-MM-DD HH:MM:SS&quot;</translation>
    </message>
    <message>
        <source>--reset-dates: &quot;%1&quot; is not a date of the calendar</source>
        <translation>--reset-dates: «%1» no es una fecha del calendario</translation>
    </message>
    <message>
        <source>--reset-dates: the year must be from %1 to %2</source>
        <translation>--reset-dates: el año debe estar entre %1 y %2</translation>
    </message>
    <message>
        <source>no kind of metadata is chosen for removal</source>
        <translation>no se ha elegido ningún tipo de metadatos para eliminar</translation>
    </message>
    <message>
        <source>the output folder is empty</source>
        <translation>la carpeta de salida está vacía</translation>
    </message>
    <message>
        <source>the prefix is empty</source>
        <translation>el prefijo está vacío</translation>
    </message>
    <message>
        <source>the suffix is empty</source>
        <translation>el sufijo está vacío</translation>
    </message>
    <message>
        <source>choose one of --overwrite, --folder, --prefix and --suffix, not %1</source>
        <translation>elija una de --overwrite, --folder, --prefix y --suffix, no %1</translation>
    </message>
    <message>
        <source>--folder needs a folder</source>
        <translation>--folder necesita una carpeta</translation>
    </message>
    <message>
        <source>--folder: %1 is not a folder</source>
        <translation>--folder: %1 no es una carpeta</translation>
    </message>
    <message>
        <source>--on-fail needs trash or a folder</source>
        <translation>--on-fail necesita trash o una carpeta</translation>
    </message>
    <message>
        <source>--keep-orientation and --no-keep-orientation contradict each other</source>
        <translation>--keep-orientation y --no-keep-orientation se contradicen</translation>
    </message>
    <message>
        <source>%1 does not apply to %2</source>
        <translation>%1 no se aplica a %2</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 se indicó más de una vez</translation>
    </message>
    <message>
        <source>an empty path was given</source>
        <translation>se indicó una ruta vacía</translation>
    </message>
    <message>
        <source>show takes exactly one file</source>
        <translation>show admite exactamente un archivo</translation>
    </message>
    <message>
        <source>--files-from needs a file, or - for standard input</source>
        <translation>--files-from necesita un archivo, o - para la entrada estándar</translation>
    </message>
    <message>
        <source>--null applies only with --files-from</source>
        <translation>--null solo se aplica con --files-from</translation>
    </message>
    <message>
        <source>no files or folders given</source>
        <translation>no se indicaron archivos ni carpetas</translation>
    </message>
    <message>
        <source>--jobs takes a number from 1 to %1, not &quot;%2&quot;</source>
        <translation>--jobs admite un número de 1 a %1, no «%2»</translation>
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
Salida:
  clean escribe la ruta de cada copia limpia en la salida estándar, una por línea;
  con --dry-run, en su lugar, «INPUT -&gt; OUTPUT» para cada archivo. Los problemas,
  la barra de progreso (en un terminal) y el resumen van a la salida de error
  estándar. Con --json, la salida estándar contiene un objeto por archivo
  (&quot;type&quot;: &quot;file&quot;, input, output, status: cleaned, failed, skipped, declined,
  duplicate o cancelled, error, findings) y un último objeto con
  &quot;type&quot;: &quot;summary&quot;.

Códigos de salida:
  0    se limpiaron todos los archivos (una salida existente conservada sin --yes
       cuenta como hecha); check: no se encontró nada identificativo
  1    algunos archivos fallaron o se omitieron; show: no se pudo leer el archivo;
       check: se encontraron metadatos identificativos, o no se pudo comprobar
       un archivo
  2    error de uso, ExifTool falta o es demasiado antiguo, o una ejecución que no
       pudo empezar
  130  interrumpido (Ctrl-C, SIGINT o SIGTERM): no se empezó ningún archivo nuevo
       y se terminaron los que estaban en curso

Entorno:
  PELARO_EXIFTOOL  el programa ExifTool que ejecutar; si no, exiftool junto a
                   pelaro-cli, y después en el PATH
</translation>
    </message>
    <message>
        <source>PELARO_EXIFTOOL names %1, which is no program that can be run</source>
        <translation>PELARO_EXIFTOOL indica %1, que no es un programa que se pueda ejecutar</translation>
    </message>
    <message>
        <source>ExifTool at %1 could not be run: %2</source>
        <translation>No se pudo ejecutar ExifTool en %1: %2</translation>
    </message>
    <message>
        <source>--files-from: %1 cannot be read (%2)</source>
        <translation>--files-from: no se puede leer %1 (%2)</translation>
    </message>
    <message>
        <source>Not a supported image type, not cleaned</source>
        <translation>No es un tipo de imagen admitido, no se ha limpiado</translation>
    </message>
    <message>
        <source>Try &quot;pelaro-cli --help&quot; for more information.</source>
        <translation>Pruebe «pelaro-cli --help» para obtener más información.</translation>
    </message>
    <message>
        <source>%1 is a folder; show takes one file</source>
        <translation>%1 es una carpeta; show admite un solo archivo</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>No se pudo leer %1: %2</translation>
    </message>
    <message>
        <source>Pelaro %1 (pelaro-cli)</source>
        <translation>Pelaro %1 (pelaro-cli)</translation>
    </message>
    <message>
        <source>ExifTool: none (%1)</source>
        <translation>ExifTool: ninguno (%1)</translation>
    </message>
    <message>
        <source>ExifTool: %1</source>
        <translation>ExifTool: %1</translation>
    </message>
    <message>
        <source>ExifTool %1 at %2</source>
        <translation>ExifTool %1 en %2</translation>
    </message>
    <message>
        <source> (too old: Pelaro runs ExifTool %1 or newer)</source>
        <translation> (demasiado antiguo: Pelaro usa ExifTool %1 o posterior)</translation>
    </message>
    <message>
        <source>note: %1 (%2 takes them)</source>
        <translation>nota: %1 (%2 los incluye)</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Advertencia: %1</translation>
    </message>
    <message>
        <source>%1 is a link: the file it leads to was cleaned</source>
        <translation>%1 es un enlace: se limpió el archivo al que lleva</translation>
    </message>
    <message>
        <source>watch: write the cleaned copies into DIR, as --folder does; files in DIR are never taken as input.</source>
        <translation>watch: escribir las copias limpias en DIR, como hace --folder; los archivos de DIR nunca se toman como entrada.</translation>
    </message>
    <message>
        <source>A folder also gives the links to images in it (left out otherwise: a link in a folder may lead anywhere).</source>
        <translation>Una carpeta también aporta los enlaces a imágenes que contiene (si no, se omiten: un enlace en una carpeta puede llevar a cualquier parte).</translation>
    </message>
    <message>
        <source>A folder also gives the files whose names are what --prefix or --suffix makes of another image there (left out otherwise: they are earlier cleaned copies).</source>
        <translation>Una carpeta también aporta los archivos cuyo nombre es lo que --prefix o --suffix haría de otra imagen de esa carpeta (si no, se omiten: son copias limpias anteriores).</translation>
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
        <translation>Elimina los metadatos de las imágenes con ExifTool, con las reglas y opciones de la ventana de Pelaro.

Órdenes:
  clean PATH...   Limpiar los archivos y las imágenes de las carpetas: una carpeta añade
                  lo que añade «Añadir desde carpeta» en la ventana (sus imágenes
                  admitidas, también de las subcarpetas, sin los archivos ocultos). Un
                  archivo indicado aquí que no sea de un tipo de imagen admitido se
                  notifica como omitido (skipped).
  watch DIR       Limpiar cada imagen admitida que aparezca en DIR o en sus subcarpetas
                  en cuanto deje de cambiar, hasta que se detenga (Ctrl-C, SIGTERM).
                  Las imágenes que ya estén allí también se limpian, salvo que su copia
                  limpia exista y no sea más antigua (con --overwrite: salvo que un
                  watch las haya limpiado y no hayan cambiado desde entonces).
  show FILE       Mostrar los metadatos de FILE tal como los muestra el visor de la ventana.
  check PATH...   Informar de los metadatos identificativos que aún contienen los
                  archivos (y las imágenes de las carpetas).

Ponga -- delante de las rutas que empiecen por &quot;-&quot;.</translation>
    </message>
    <message>
        <source>clean, watch, show or check.</source>
        <translation>clean, watch, show o check.</translation>
    </message>
    <message>
        <source>--reset-dates: %1 does not exist here: the clocks skip that hour for daylight saving time</source>
        <translation>--reset-dates: %1 no existe aquí: los relojes se saltan esa hora por el horario de verano</translation>
    </message>
    <message>
        <source>no command given; use clean, watch, show or check</source>
        <translation>no se indicó ninguna orden; use clean, watch, show o check</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no command; use clean, watch, show or check</source>
        <translation>«%1» no es una orden; use clean, watch, show o check</translation>
    </message>
    <message>
        <source>watch takes exactly one folder that exists</source>
        <translation>watch admite exactamente una carpeta que exista</translation>
    </message>
    <message>
        <source>watch: %1 would receive its own outputs; choose another folder</source>
        <translation>watch: %1 recibiría sus propias salidas; elija otra carpeta</translation>
    </message>
    <message>
        <source>Watching %1; Ctrl-C stops.</source>
        <translation>Vigilando %1; Ctrl-C para detener.</translation>
    </message>
    <message>
        <source>watch: %1 cannot be written (%2)</source>
        <translation>watch: no se puede escribir %1 (%2)</translation>
    </message>
    <message>
        <source>With --json, give each file&apos;s number of tags before and after cleaning (tagsBefore, tagsAfter); it costs a read of every original.</source>
        <translation>Con --json, indicar para cada archivo el número de etiquetas antes y después de limpiarlo (tagsBefore, tagsAfter); requiere leer cada original.</translation>
    </message>
    <message>
        <source>--counts applies only with --json</source>
        <translation>--counts solo se aplica con --json</translation>
    </message>
    <message>
        <source>Name the cleaned copies: keep the original&apos;s name (keep, the default), number them in the order of the files (counter: photo-0001.jpg ...), or give each a random name (random). The extension stays, --prefix and --suffix still apply, and a new name never replaces an existing file. Not with --overwrite.</source>
        <translation>Nombra las copias limpias: conservar el nombre del original (keep, la opción predeterminada), numerarlas en el orden de los archivos (counter: photo-0001.jpg...) o dar a cada una un nombre aleatorio (random). La extensión se mantiene, --prefix y --suffix siguen aplicándose y un nombre nuevo nunca sustituye un archivo existente. No con --overwrite.</translation>
    </message>
    <message>
        <source>--rename: &quot;%1&quot; is none of keep, counter and random</source>
        <translation>--rename: «%1» no es keep, counter ni random</translation>
    </message>
    <message>
        <source>--rename names the cleaned copies; it does not apply with --overwrite</source>
        <translation>--rename nombra las copias limpias; no se aplica con --overwrite</translation>
    </message>
    <message>
        <source>What becomes of the side files beside each image (same name, ending in .xmp, .aae, .thm, .srt or .c2pa, or the whole name and .xmp): keep them as they are and report what they hold (keep, the default), clean the XMP, THM and SRT ones beside the cleaned image under its output name and leave out AAE and C2PA (clean), or write none beside the copies (leave-out; with --overwrite the same as keep).</source>
        <translation>Qué ocurre con los archivos adjuntos junto a cada imagen (mismo nombre terminado en .xmp, .aae, .thm, .srt o .c2pa, o el nombre completo y .xmp): dejarlos como están e informar de lo que contienen (keep, el valor predeterminado), limpiar los XMP, THM y SRT junto a la imagen limpia con su nombre de salida y omitir AAE y C2PA (clean), o no escribir ninguno junto a las copias (leave-out; con --overwrite, igual que keep).</translation>
    </message>
    <message>
        <source>--side-files: &quot;%1&quot; is none of keep, clean and leave-out</source>
        <translation>--side-files: «%1» no es ninguno de keep, clean y leave-out</translation>
    </message>
</context>
<context>
    <name>SideFiles</name>
    <message>
        <source>1 position in a subtitle track</source>
        <translation>1 posición en una pista de subtítulos</translation>
    </message>
    <message>
        <source>%1 positions in a subtitle track</source>
        <translation>%1 posiciones en una pista de subtítulos</translation>
    </message>
    <message>
        <source>cleaning in place leaves it where it is</source>
        <translation>al limpiar los originales se queda donde está</translation>
    </message>
    <message>
        <source>never rewritten</source>
        <translation>nunca se reescribe</translation>
    </message>
    <message>
        <source>%1 holds: %2</source>
        <translation>%1 contiene: %2</translation>
    </message>
    <message>
        <source>Side files kept as they were: %1</source>
        <translation>Archivos adjuntos dejados como estaban: %1</translation>
    </message>
    <message>
        <source>Side files cleaned: %1</source>
        <translation>Archivos adjuntos limpiados: %1</translation>
    </message>
    <message>
        <source>Side files left out: %1</source>
        <translation>Archivos adjuntos omitidos: %1</translation>
    </message>
    <message>
        <source>Side files that could not be cleaned: %1</source>
        <translation>Archivos adjuntos que no se pudieron limpiar: %1</translation>
    </message>
    <message>
        <source>a file of that name is there already and was kept</source>
        <translation>ya existe un archivo con ese nombre y se ha conservado</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>no se pudo leer</translation>
    </message>
    <message>
        <source>its folder&apos;s name holds &quot;%&quot;, which ExifTool cannot be given</source>
        <translation>el nombre de su carpeta contiene «%», que no se puede pasar a ExifTool</translation>
    </message>
    <message>
        <source>ExifTool wrote no cleaned copy</source>
        <translation>ExifTool no escribió ninguna copia limpia</translation>
    </message>
    <message>
        <source>it was replaced by something else during the run</source>
        <translation>fue sustituido por otra cosa durante la ejecución</translation>
    </message>
</context>
</TS>
