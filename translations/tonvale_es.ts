<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Collection</source>
        <translation>Colección</translation>
    </message>
    <message>
        <source>Buttons Pad</source>
        <translation>Teclado de notas</translation>
    </message>
    <message>
        <source>Melody Preview</source>
        <translation>Vista previa de la melodía</translation>
    </message>
    <message>
        <source>Key Presses</source>
        <translation>Pulsaciones de teclas</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nueva</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generar</translation>
    </message>
    <message>
        <source>Close program</source>
        <translation>Cerrar el programa</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Speed up</source>
        <translation>Más rápido</translation>
    </message>
    <message>
        <source>Speed down</source>
        <translation>Más lento</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Collection melodies</source>
        <translation>Melodías de la colección</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Opens the help page</source>
        <translation>Abre la página de ayuda</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Plays the preview</source>
        <translation>Reproduce la vista previa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Stops the preview</source>
        <translation>Detiene la vista previa</translation>
    </message>
    <message>
        <source>Tempo up</source>
        <translation>Subir tempo</translation>
    </message>
    <message>
        <source>Raises the tempo</source>
        <translation>Aumenta el tempo</translation>
    </message>
    <message>
        <source>Tempo down</source>
        <translation>Bajar tempo</translation>
    </message>
    <message>
        <source>Lowers the tempo</source>
        <translation>Reduce el tempo</translation>
    </message>
    <message>
        <source>Tempo in beats per minute</source>
        <translation>Tempo en pulsaciones por minuto</translation>
    </message>
    <message>
        <source>Stop reading</source>
        <translation>Detener la lectura</translation>
    </message>
    <message>
        <source>Stops reading the key presses</source>
        <translation>Detiene la lectura de las teclas</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Pauses the reading</source>
        <translation>Pausa la lectura</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Resumes the reading</source>
        <translation>Continúa la lectura</translation>
    </message>
    <message>
        <source>Scroll melody up</source>
        <translation>Desplazar la melodía hacia arriba</translation>
    </message>
    <message>
        <source>Scrolls the melody one line up</source>
        <translation>Desplaza la melodía una línea hacia arriba</translation>
    </message>
    <message>
        <source>Scroll melody down</source>
        <translation>Desplazar la melodía hacia abajo</translation>
    </message>
    <message>
        <source>Scrolls the melody one line down</source>
        <translation>Desplaza la melodía una línea hacia abajo</translation>
    </message>
    <message>
        <source>Melody</source>
        <translation>Melodía</translation>
    </message>
    <message>
        <source>The melody, one entry per note or rest; in Key Presses mode the keys to press</source>
        <translation>La melodía, una entrada por nota o silencio; en modo Pulsaciones, las teclas que hay que pulsar</translation>
    </message>
    <message>
        <source>Melody error</source>
        <translation>Error en la melodía</translation>
    </message>
    <message>
        <source>What is wrong with the melody</source>
        <translation>Qué falla en la melodía</translation>
    </message>
    <message>
        <source>Generates and plays the melody</source>
        <translation>Genera y reproduce la melodía</translation>
    </message>
    <message>
        <source>Reads the keys to press on the handset</source>
        <translation>Lee las teclas que hay que pulsar en el teléfono</translation>
    </message>
    <message>
        <source>Types the melody with the mouse</source>
        <translation>Escribe la melodía con el ratón</translation>
    </message>
    <message>
        <source>The melodies of the open collection file</source>
        <translation>Las melodías del archivo de colección abierto</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Reading speed</source>
        <translation>Velocidad de lectura</translation>
    </message>
    <message>
        <source>The speed the keys are read at</source>
        <translation>La velocidad a la que se leen las teclas</translation>
    </message>
    <message>
        <source>Read-only collection</source>
        <translation>Colección de solo lectura</translation>
    </message>
    <message>
        <source>The collection can be read but not changed</source>
        <translation>La colección se puede leer pero no modificar</translation>
    </message>
    <message>
        <source>Melody name</source>
        <translation>Nombre de la melodía</translation>
    </message>
    <message>
        <source>Enter keeps the name, Escape cancels</source>
        <translation>Intro guarda el nombre, Esc cancela</translation>
    </message>
    <message>
        <source>Scroll list up</source>
        <translation>Desplazar la lista hacia arriba</translation>
    </message>
    <message>
        <source>Shows the melodies above</source>
        <translation>Muestra las melodías de arriba</translation>
    </message>
    <message>
        <source>Scroll list down</source>
        <translation>Desplazar la lista hacia abajo</translation>
    </message>
    <message>
        <source>Shows the melodies below</source>
        <translation>Muestra las melodías de abajo</translation>
    </message>
    <message>
        <source>Collection to open</source>
        <translation>Colección que abrir</translation>
    </message>
    <message>
        <source>A collection file handed over by a second start</source>
        <translation>Un archivo de colección entregado por un segundo inicio</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>Silencio</translation>
    </message>
    <message>
        <source>Types a rest</source>
        <translation>Escribe un silencio</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Puntillo</translation>
    </message>
    <message>
        <source>Types a dot</source>
        <translation>Escribe un puntillo</translation>
    </message>
    <message>
        <source>Sharp</source>
        <translation>Sostenido</translation>
    </message>
    <message>
        <source>Types a sharp</source>
        <translation>Escribe un sostenido</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Types a space between entries</source>
        <translation>Escribe un espacio entre entradas</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>Deletes the character before the cursor</source>
        <translation>Borra el carácter antes del cursor</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suprimir</translation>
    </message>
    <message>
        <source>Deletes the character after the cursor</source>
        <translation>Borra el carácter después del cursor</translation>
    </message>
    <message>
        <source>Types %1</source>
        <translation>Escribe %1</translation>
    </message>
    <message>
        <source>Help line</source>
        <translation>Línea de ayuda</translation>
    </message>
</context>
<context>
    <name>Checking_Melody_Validity</name>
    <message>
        <source>Melody Length Exceeds</source>
        <translation>La melodía supera</translation>
    </message>
    <message>
        <source>%1 Tones Limit</source>
        <translation>el límite de %1 notas</translation>
    </message>
    <message>
        <source>Correct The Highlighted Tone</source>
        <translation>Corrija la nota resaltada</translation>
    </message>
</context>
<context>
    <name>CliMessages</name>
    <message>
        <source>the melody is empty</source>
        <translation>la melodía está vacía</translation>
    </message>
    <message>
        <source>{}: holds no tune</source>
        <translation>{}: no contiene ninguna melodía</translation>
    </message>
    <message>
        <source>{} holds no RTTTL tune; nothing was added</source>
        <translation>{} no contiene ninguna melodía RTTTL; no se añadió nada</translation>
    </message>
    <message>
        <source>{}: not written, the melody &quot;{}&quot; is not valid</source>
        <translation>{}: no escrito, la melodía &quot;{}&quot; no es válida</translation>
    </message>
    <message>
        <source>too many arguments; quote the melody to pass it as one TEXT</source>
        <translation>demasiados argumentos; ponga la melodía entre comillas para pasarla como un solo TEXTO</translation>
    </message>
    <message>
        <source>{} is a symbolic link; give the path of the file itself</source>
        <translation>{} es un enlace simbólico; indique la ruta del propio archivo</translation>
    </message>
    <message>
        <source>{} is a folder</source>
        <translation>{} es una carpeta</translation>
    </message>
    <message>
        <source>{} is not a regular file (a FIFO, a device or a socket); use -o - to write to standard output</source>
        <translation>{} no es un archivo normal (una FIFO, un dispositivo o un socket); use -o - para escribir en la salida estándar</translation>
    </message>
    <message>
        <source>{} is {}, which this command reads; it may not replace it</source>
        <translation>{} es {}, que esta orden lee; no puede reemplazarlo</translation>
    </message>
    <message>
        <source>{} is a symbolic link that another user made; give the path of the folder itself</source>
        <translation>{} es un enlace simbólico creado por otro usuario; indique la ruta de la propia carpeta</translation>
    </message>
    <message>
        <source>Cannot read {}: it is a folder.</source>
        <translation>No se puede leer {}: es una carpeta.</translation>
    </message>
    <message>
        <source>Cannot read {}: it is not a regular file (a FIFO, a device or a socket); pass it on standard input with -.</source>
        <translation>No se puede leer {}: no es un archivo normal (una FIFO, un dispositivo o un socket); páselo por la entrada estándar con -.</translation>
    </message>
    <message>
        <source>{} is not a regular file (a FIFO, a device or a socket), so not a collection</source>
        <translation>{} no es un archivo normal (una FIFO, un dispositivo o un socket), así que no es una colección</translation>
    </message>
    <message>
        <source>could not write {}: {}</source>
        <translation>no se pudo escribir {}: {}</translation>
    </message>
    <message>
        <source>could not write in {}: {}</source>
        <translation>no se pudo escribir en {}: {}</translation>
    </message>
    <message>
        <source>could not replace {}: {}</source>
        <translation>no se pudo reemplazar {}: {}</translation>
    </message>
    <message>
        <source>cannot make the folder {}: {}</source>
        <translation>no se puede crear la carpeta {}: {}</translation>
    </message>
    <message>
        <source>melody {} of {} is damaged and was left out: {}</source>
        <translation>la melodía {} de {} está dañada y se ha omitido: {}</translation>
    </message>
    <message>
        <source>the name of melody {} of {} is damaged: its control characters are shown as &quot;?&quot;</source>
        <translation>el nombre de la melodía {} de {} está dañado: sus caracteres de control se muestran como &quot;?&quot;</translation>
    </message>
    <message>
        <source>nothing was added; the collection is as it was</source>
        <translation>no se añadió nada; la colección sigue como estaba</translation>
    </message>
    <message numerus="yes">
        <source>%n tunes were not added</source>
        <comment>%n tune was not added</comment>
        <translation>
            <numerusform>%n melodía no se añadió</numerusform>
            <numerusform>%n melodías no se añadieron</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines were not added</source>
        <comment>%n line was not added</comment>
        <translation>
            <numerusform>%n línea no se añadió</numerusform>
            <numerusform>%n líneas no se añadieron</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n melodies are damaged in {}</source>
        <comment>%n melody is damaged in {}</comment>
        <translation>
            <numerusform>%n melodía está dañada en {}</numerusform>
            <numerusform>%n melodías están dañadas en {}</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n melodies were not written</source>
        <comment>%n melody was not written</comment>
        <translation>
            <numerusform>%n melodía no se escribió</numerusform>
            <numerusform>%n melodías no se escribieron</numerusform>
        </translation>
    </message>
    <message>
        <source>Usage: tonvale-cli {}</source>
        <translation>Uso: tonvale-cli {}</translation>
    </message>
</context>
<context>
    <name>CollectionCommand</name>
    <message numerus="yes">
        <source>%1: the file is cut short; %n melodies at its end are missing</source>
        <comment>%1: the file is cut short; %n melody at its end is missing</comment>
        <translation>
            <numerusform>%1: el archivo está cortado; falta %n melodía al final</numerusform>
            <numerusform>%1: el archivo está cortado; faltan %n melodías al final</numerusform>
        </translation>
    </message>
    <message>
        <source>Usage:
  tonvale-cli collection new FILE
  tonvale-cli collection list FILE         (N, NAME, TEMPO, MELODY separated by tabs)
  tonvale-cli collection add FILE NAME TEMPO MELODY
  tonvale-cli collection update FILE N TEMPO MELODY
  tonvale-cli collection rename FILE N NAME
  tonvale-cli collection remove FILE N
  tonvale-cli collection swap FILE A B
  tonvale-cli collection import-rtttl FILE [RTTTL-FILE]   (one tune per line; stdin if none)
  tonvale-cli collection export-rtttl FILE                (one RTTTL line per melody)
  tonvale-cli collection import FILE TUNEFILE...   (RTTTL, MIDI and .ott files, by content)
  tonvale-cli collection export FILE FOLDER --format rtttl|mid|ott|wav
                                                   (one file per melody, named after it)
Melodies are numbered from 1; TEMPO is 1 to 255 beats per minute.
</source>
        <translation>Uso:
  tonvale-cli collection new FILE
  tonvale-cli collection list FILE         (N, NAME, TEMPO, MELODY separados por tabuladores)
  tonvale-cli collection add FILE NAME TEMPO MELODY
  tonvale-cli collection update FILE N TEMPO MELODY
  tonvale-cli collection rename FILE N NAME
  tonvale-cli collection remove FILE N
  tonvale-cli collection swap FILE A B
  tonvale-cli collection import-rtttl FILE [RTTTL-FILE]   (una melodía por línea; la entrada estándar si no hay)
  tonvale-cli collection export-rtttl FILE                (una línea RTTTL por melodía)
  tonvale-cli collection import FILE TUNEFILE...   (archivos RTTTL, MIDI y .ott, según su contenido)
  tonvale-cli collection export FILE FOLDER --format rtttl|mid|ott|wav
                                                   (un archivo por melodía, con su nombre)
Las melodías se numeran desde 1; TEMPO va de 1 a 255 pulsaciones por minuto.
</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a melody number</source>
        <translation>&quot;%1&quot; no es un número de melodía</translation>
    </message>
    <message>
        <source>the tempo must be a number from 1 to 255, not &quot;%1&quot;</source>
        <translation>el tempo debe ser un número de 1 a 255, no &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a melody needs a name</source>
        <translation>una melodía necesita un nombre</translation>
    </message>
    <message>
        <source>a melody name may not hold a tab, a line break or another control character</source>
        <translation>un nombre de melodía no puede contener tabuladores, saltos de línea ni otros caracteres de control</translation>
    </message>
    <message>
        <source>export needs --format rtttl|mid|ott|wav</source>
        <translation>export necesita --format rtttl|mid|ott|wav</translation>
    </message>
    <message>
        <source>the format must be rtttl, mid, ott or wav, not &quot;%1&quot;</source>
        <translation>el formato debe ser rtttl, mid, ott o wav, no &quot;%1&quot;</translation>
    </message>
    <message>
        <source>wrong arguments for &quot;collection&quot;</source>
        <translation>argumentos incorrectos para &quot;collection&quot;</translation>
    </message>
    <message numerus="yes">
        <source>there is no melody %1 in %2 (it holds %n melodies)</source>
        <comment>there is no melody %1 in %2 (it holds %n melodies)</comment>
        <translation>
            <numerusform>no hay ninguna melodía %1 en %2 (contiene %n melodía)</numerusform>
            <numerusform>no hay ninguna melodía %1 en %2 (contiene %n melodías)</numerusform>
        </translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>la entrada estándar</translation>
    </message>
</context>
<context>
    <name>CollectionFormat</name>
    <message>
        <source>A collection keeps names in the Western Windows character set (Windows-1252), which has no &quot;%1&quot;. Write the name with other characters.</source>
        <translation>Una colección guarda los nombres en el juego de caracteres occidental de Windows (Windows-1252), que no tiene &quot;%1&quot;. Escriba el nombre con otros caracteres.</translation>
    </message>
</context>
<context>
    <name>CollectionLock</name>
    <message>
        <source>%1 (process %2 of user %3)</source>
        <translation>%1 (proceso %2 del usuario %3)</translation>
    </message>
</context>
<context>
    <name>CollectionPanel</name>
    <message>
        <source>Tonvale Collection (*.mcf)</source>
        <translation>Colección de Tonvale (*.mcf)</translation>
    </message>
    <message>
        <source>Can not read (%1).</source>
        <translation>No se puede leer (%1).</translation>
    </message>
    <message>
        <source>Can not rename the melody in (%1).</source>
        <translation>No se puede cambiar el nombre de la melodía en (%1).</translation>
    </message>
    <message>
        <source>Can not create (%1).</source>
        <translation>No se puede crear (%1).</translation>
    </message>
    <message>
        <source>Can not add the melody to (%1).</source>
        <translation>No se puede añadir la melodía a (%1).</translation>
    </message>
    <message>
        <source>Can not store the melody in (%1).</source>
        <translation>No se puede guardar la melodía en (%1).</translation>
    </message>
    <message>
        <source>Can not remove the melody from (%1).</source>
        <translation>No se puede quitar la melodía de (%1).</translation>
    </message>
    <message>
        <source>Can not move the melody in (%1).</source>
        <translation>No se puede mover la melodía en (%1).</translation>
    </message>
    <message>
        <source>Can not open (%1).</source>
        <translation>No se puede abrir (%1).</translation>
    </message>
    <message>
        <source>Melody Name</source>
        <translation>Nombre de la melodía</translation>
    </message>
    <message>
        <source>You must type a name for the melody.</source>
        <translation>Debe escribir un nombre para la melodía.</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Error de archivo</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
</context>
<context>
    <name>CommonDialog</name>
    <message>
        <source>Open as &amp;read-only</source>
        <translation>Abrir como solo &amp;lectura</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>la cuota de disco está agotada</translation>
    </message>
    <message>
        <source>file too large</source>
        <translation>archivo demasiado grande</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>el sistema de archivos es de solo lectura</translation>
    </message>
    <message>
        <source>no permission</source>
        <translation>sin permiso</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>no existe el archivo o la carpeta</translation>
    </message>
    <message>
        <source>a file stands where a folder should be</source>
        <translation>hay un archivo donde debería haber una carpeta</translation>
    </message>
    <message>
        <source>a folder is in the way</source>
        <translation>una carpeta estorba</translation>
    </message>
    <message>
        <source>a symbolic link is in the way</source>
        <translation>un enlace simbólico estorba</translation>
    </message>
    <message>
        <source>a file of that name is in the way</source>
        <translation>estorba un archivo con ese nombre</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>el nombre es demasiado largo</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>el disco informó de un error de entrada/salida</translation>
    </message>
</context>
<context>
    <name>Instant_Help</name>
    <message>
        <source>Switches to Collection mode</source>
        <translation>Cambia al modo Colección</translation>
    </message>
    <message>
        <source>Switches to Buttons Pad mode</source>
        <translation>Cambia al modo Teclado de notas</translation>
    </message>
    <message>
        <source>Switches to Melody Preview mode</source>
        <translation>Cambia al modo Vista previa</translation>
    </message>
    <message>
        <source>Switches to Key Presses mode</source>
        <translation>Cambia al modo Pulsaciones</translation>
    </message>
    <message>
        <source>Creates a new Collection file to fill it</source>
        <translation>Crea un archivo de colección nuevo para llenarlo</translation>
    </message>
    <message>
        <source>Opens an existing Collection file</source>
        <translation>Abre un archivo de colección existente</translation>
    </message>
    <message>
        <source>Closes the current open Collection</source>
        <translation>Cierra la colección abierta</translation>
    </message>
    <message>
        <source>Moves the selected Item one step up in Collection</source>
        <translation>Sube un puesto el elemento seleccionado de la colección</translation>
    </message>
    <message>
        <source>Moves the selected Item one step down in Collection</source>
        <translation>Baja un puesto el elemento seleccionado de la colección</translation>
    </message>
    <message>
        <source>Renames the selected item in Collection</source>
        <translation>Cambia el nombre del elemento seleccionado</translation>
    </message>
    <message>
        <source>Removes the selected item from Collection</source>
        <translation>Quita el elemento seleccionado de la colección</translation>
    </message>
    <message>
        <source>Updates the selected item to account for last changes made to it</source>
        <translation>Actualiza el elemento seleccionado con los últimos cambios</translation>
    </message>
    <message>
        <source>Adds the current melody as new item in Collection</source>
        <translation>Añade la melodía actual como elemento nuevo de la colección</translation>
    </message>
    <message>
        <source>Generates preview for the current melody</source>
        <translation>Genera la vista previa de la melodía actual</translation>
    </message>
    <message>
        <source>Closes program</source>
        <translation>Cierra el programa</translation>
    </message>
    <message>
        <source>Minimizes program window</source>
        <translation>Minimiza la ventana del programa</translation>
    </message>
    <message>
        <source>Reads the key presses for you to listen and press easily</source>
        <translation>Lee en voz alta las teclas para que las pulse escuchando</translation>
    </message>
    <message>
        <source>Sets the reading speed</source>
        <translation>Ajusta la velocidad de lectura</translation>
    </message>
    <message>
        <source>Select a melody from list</source>
        <translation>Seleccione una melodía de la lista</translation>
    </message>
    <message>
        <source>Displays the About window</source>
        <translation>Muestra la ventana Acerca de</translation>
    </message>
    <message>
        <source>No sound output is available: melodies and key presses play silently</source>
        <translation>No hay salida de sonido: las melodías y las pulsaciones se reproducen en silencio</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>Generate the preview</source>
        <translation>Generar la vista previa</translation>
    </message>
    <message>
        <source>Play / Stop the preview</source>
        <translation>Reproducir / detener la vista previa</translation>
    </message>
    <message>
        <source>Tempo or reading speed up</source>
        <translation>Subir tempo o velocidad de lectura</translation>
    </message>
    <message>
        <source>Tempo or reading speed down</source>
        <translation>Bajar tempo o velocidad de lectura</translation>
    </message>
    <message>
        <source>Read the key presses / Stop reading</source>
        <translation>Leer las teclas / detener la lectura</translation>
    </message>
    <message>
        <source>Pause / Resume reading</source>
        <translation>Pausar / continuar la lectura</translation>
    </message>
    <message>
        <source>Melody Preview mode</source>
        <translation>Modo Vista previa</translation>
    </message>
    <message>
        <source>Key Presses mode</source>
        <translation>Modo Pulsaciones</translation>
    </message>
    <message>
        <source>Buttons Pad mode</source>
        <translation>Modo Teclado de notas</translation>
    </message>
    <message>
        <source>Collection mode</source>
        <translation>Modo Colección</translation>
    </message>
    <message>
        <source>New collection</source>
        <translation>Colección nueva</translation>
    </message>
    <message>
        <source>Open a collection</source>
        <translation>Abrir una colección</translation>
    </message>
    <message>
        <source>Close the collection</source>
        <translation>Cerrar la colección</translation>
    </message>
    <message>
        <source>Add the melody to the collection</source>
        <translation>Añadir la melodía a la colección</translation>
    </message>
    <message>
        <source>Update the selected melody</source>
        <translation>Actualizar la melodía seleccionada</translation>
    </message>
    <message>
        <source>Rename the selected melody</source>
        <translation>Cambiar el nombre de la melodía seleccionada</translation>
    </message>
    <message>
        <source>Remove the selected melody (from the list)</source>
        <translation>Quitar la melodía seleccionada (desde la lista)</translation>
    </message>
    <message>
        <source>Move the selected melody up</source>
        <translation>Subir la melodía seleccionada</translation>
    </message>
    <message>
        <source>Move the selected melody down</source>
        <translation>Bajar la melodía seleccionada</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Página de ayuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Minimise the window</source>
        <translation>Minimizar la ventana</translation>
    </message>
    <message>
        <source>Close the program</source>
        <translation>Cerrar el programa</translation>
    </message>
    <message>
        <source>Keyboard shortcuts:</source>
        <translation>Atajos de teclado:</translation>
    </message>
</context>
<context>
    <name>Melodies_Collection_File</name>
    <message>
        <source>your own collections are in %1</source>
        <translation>sus propias colecciones están en %1</translation>
    </message>
    <message>
        <source>the file is busy: another program is reading or changing it</source>
        <translation>el archivo está ocupado: otro programa lo está leyendo o modificando</translation>
    </message>
    <message>
        <source>the file is no longer the one that was opened: another program replaced, moved or deleted it; open it again to see what is there now</source>
        <translation>el archivo ya no es el que se abrió: otro programa lo reemplazó, movió o eliminó; ábralo de nuevo para ver qué hay ahora</translation>
    </message>
    <message>
        <source>the collection cannot be changed safely: a file that is not this program&apos;s lies beside it where an edit keeps the copy it needs to undo itself</source>
        <translation>la colección no se puede modificar con seguridad: junto a ella hay un archivo ajeno a este programa donde una edición guarda la copia que necesita para deshacerse</translation>
    </message>
    <message>
        <source>no collection is open</source>
        <translation>no hay ninguna colección abierta</translation>
    </message>
    <message>
        <source>could not read the file&apos;s state: %1</source>
        <translation>no se pudo leer el estado del archivo: %1</translation>
    </message>
    <message>
        <source>an unfinished edit could not be cleared away: %1</source>
        <translation>no se pudo retirar una edición sin terminar: %1</translation>
    </message>
    <message>
        <source>could not keep the copy an edit needs to undo itself: %1</source>
        <translation>no se pudo guardar la copia que una edición necesita para deshacerse: %1</translation>
    </message>
    <message>
        <source>the temporary file %1 is in the way; it is not one this program left (it belongs to another user or another program), so it was not removed</source>
        <translation>el archivo temporal %1 estorba; no lo dejó este programa (pertenece a otro usuario o a otro programa), así que no se eliminó</translation>
    </message>
    <message>
        <source>could not create the file: %1</source>
        <translation>no se pudo crear el archivo: %1</translation>
    </message>
    <message>
        <source>could not replace the file: %1</source>
        <translation>no se pudo reemplazar el archivo: %1</translation>
    </message>
    <message>
        <source>the file is open for editing in another program</source>
        <translation>el archivo está abierto para editar en otro programa</translation>
    </message>
    <message>
        <source>could not open the file: %1</source>
        <translation>no se pudo abrir el archivo: %1</translation>
    </message>
    <message>
        <source>its folder cannot be written, and an edit needs to keep there the copy it undoes itself with</source>
        <translation>no se puede escribir en su carpeta, y una edición necesita guardar allí la copia con la que se deshace</translation>
    </message>
    <message>
        <source>the installed program&apos;s folder takes no collections: %1</source>
        <translation>la carpeta del programa instalado no admite colecciones: %1</translation>
    </message>
    <message>
        <source>the collection was opened for reading only</source>
        <translation>la colección se abrió en modo de solo lectura</translation>
    </message>
    <message>
        <source>the installed program&apos;s collections are for reading only: %1</source>
        <translation>las colecciones del programa instalado son de solo lectura: %1</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>el sistema de archivos es de solo lectura</translation>
    </message>
    <message>
        <source>you have no permission to write the file</source>
        <translation>no tiene permiso para escribir el archivo</translation>
    </message>
    <message>
        <source>the file is open for editing in another program: %1</source>
        <translation>el archivo está abierto para editar en otro programa: %1</translation>
    </message>
    <message numerus="yes">
        <source>the file is cut short: %n melodies at its end are missing</source>
        <comment>the file is cut short: %n melody at its end is missing</comment>
        <translation>
            <numerusform>el archivo está cortado: falta %n melodía al final</numerusform>
            <numerusform>el archivo está cortado: faltan %n melodías al final</numerusform>
        </translation>
    </message>
    <message>
        <source>the melody count is negative</source>
        <translation>el número de melodías es negativo</translation>
    </message>
    <message>
        <source>melody %1 is damaged: %2</source>
        <translation>la melodía %1 está dañada: %2</translation>
    </message>
    <message>
        <source>the collection cannot hold so many melodies</source>
        <translation>la colección no puede contener tantas melodías</translation>
    </message>
</context>
<context>
    <name>MelodyEditorActions</name>
    <message>
        <source>Paste RTTTL</source>
        <translation>Pegar RTTTL</translation>
    </message>
    <message>
        <source>Save Preview As</source>
        <translation>Guardar vista previa como</translation>
    </message>
    <message>
        <source>Copy as RTTTL</source>
        <translation>Copiar como RTTTL</translation>
    </message>
    <message>
        <source>Save Preview As…</source>
        <translation>Guardar vista previa como…</translation>
    </message>
    <message>
        <source>The preview could not be saved as %1.</source>
        <translation>No se pudo guardar la vista previa como %1.</translation>
    </message>
</context>
<context>
    <name>MelodyEditorPanel</name>
    <message>
        <source>Melody Here</source>
        <translation>Melodía aquí</translation>
    </message>
</context>
<context>
    <name>MelodyEntryCodec</name>
    <message>
        <source>the record is incomplete</source>
        <translation>el registro está incompleto</translation>
    </message>
    <message>
        <source>it counts %1 entries; a melody holds at most %2</source>
        <translation>cuenta %1 entradas; una melodía tiene como máximo %2</translation>
    </message>
    <message>
        <source>entry %1 is not a valid note or rest</source>
        <translation>la entrada %1 no es una nota o un silencio válido</translation>
    </message>
</context>
<context>
    <name>MelodyNames</name>
    <message>
        <source>the name&apos;s tabs, line breaks and other control characters became spaces</source>
        <translation>los tabuladores, saltos de línea y otros caracteres de control del nombre se convirtieron en espacios</translation>
    </message>
    <message>
        <source>the name&apos;s &quot;%1&quot; became &quot;?&quot;: %2</source>
        <translation>el &quot;%1&quot; del nombre se convirtió en &quot;?&quot;: %2</translation>
    </message>
</context>
<context>
    <name>MidiFileReader</name>
    <message>
        <source>a number runs past the end of the track</source>
        <translation>un número sobrepasa el final de la pista</translation>
    </message>
    <message>
        <source>a variable-length number is longer than four bytes</source>
        <translation>un número de longitud variable ocupa más de cuatro bytes</translation>
    </message>
    <message>
        <source>an event runs past the end of the track</source>
        <translation>un evento sobrepasa el final de la pista</translation>
    </message>
    <message>
        <source>a data byte is 128 or more</source>
        <translation>un byte de datos vale 128 o más</translation>
    </message>
    <message>
        <source>a meta event claims %1 bytes but only %2 are left in the track</source>
        <translation>un metaevento indica %1 bytes pero solo quedan %2 en la pista</translation>
    </message>
    <message>
        <source>a tempo event must hold 3 bytes</source>
        <translation>un evento de tempo debe tener 3 bytes</translation>
    </message>
    <message>
        <source>a tempo of 0 microseconds per beat</source>
        <translation>un tempo de 0 microsegundos por pulso</translation>
    </message>
    <message>
        <source>the delta times add up to more than %1 ticks</source>
        <translation>los tiempos delta suman más de %1 ticks</translation>
    </message>
    <message>
        <source>an event is missing after its delta time</source>
        <translation>falta un evento tras su tiempo delta</translation>
    </message>
    <message>
        <source>a data byte stands where an event begins</source>
        <translation>hay un byte de datos donde empieza un evento</translation>
    </message>
    <message>
        <source>a system exclusive event runs past the end of the track</source>
        <translation>un evento de sistema exclusivo sobrepasa el final de la pista</translation>
    </message>
    <message>
        <source>status byte %1 is not allowed in a file</source>
        <translation>el byte de estado %1 no está permitido en un archivo</translation>
    </message>
    <message>
        <source>the file does not begin with a MIDI header (&quot;MThd&quot;)</source>
        <translation>el archivo no empieza con una cabecera MIDI (&quot;MThd&quot;)</translation>
    </message>
    <message>
        <source>the header length %1 is wrong</source>
        <translation>la longitud de cabecera %1 es incorrecta</translation>
    </message>
    <message>
        <source>format %1 is not read (only formats 0 and 1)</source>
        <translation>el formato %1 no se lee (solo los formatos 0 y 1)</translation>
    </message>
    <message>
        <source>the header announces no track</source>
        <translation>la cabecera no anuncia ninguna pista</translation>
    </message>
    <message>
        <source>the time division is not a valid SMPTE format</source>
        <translation>la división de tiempo no es un formato SMPTE válido</translation>
    </message>
    <message>
        <source>the time division is 0 ticks per quarter note</source>
        <translation>la división de tiempo es de 0 ticks por negra</translation>
    </message>
    <message>
        <source>Not a valid MIDI file: at byte %1, %2.</source>
        <translation>No es un archivo MIDI válido: en el byte %1, %2.</translation>
    </message>
    <message>
        <source>the chunk claims %1 bytes but only %2 follow</source>
        <translation>el bloque indica %1 bytes pero solo siguen %2</translation>
    </message>
    <message numerus="yes">
        <source>the header announces %n tracks but the file ends after %1</source>
        <comment>the header announces %n track but the file ends after %1</comment>
        <translation>
            <numerusform>la cabecera anuncia %n pista pero el archivo termina tras %1</numerusform>
            <numerusform>la cabecera anuncia %n pistas pero el archivo termina tras %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MidiImport</name>
    <message>
        <source>Track %1</source>
        <translation>Pista %1</translation>
    </message>
    <message>
        <source>Track %1 (&quot;%2&quot;)</source>
        <translation>Pista %1 (&quot;%2&quot;)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>Track %1 holds only drum notes (channel 10).</source>
        <translation>La pista %1 solo contiene notas de batería (canal 10).</translation>
    </message>
    <message>
        <source>Track %1 holds no notes.</source>
        <translation>La pista %1 no contiene notas.</translation>
    </message>
    <message>
        <source>The file holds only drum notes (channel 10), which have no pitch to make a melody of.</source>
        <translation>El archivo solo contiene notas de batería (canal 10), que no tienen altura con la que hacer una melodía.</translation>
    </message>
    <message>
        <source>The file holds no notes.</source>
        <translation>El archivo no contiene notas.</translation>
    </message>
    <message>
        <source>%1 was read; track %2 also holds notes.</source>
        <translation>%1 fue leída; la pista %2 también contiene notas.</translation>
    </message>
    <message>
        <source>%1 was read; tracks %2 also hold notes.</source>
        <translation>%1 fue leída; las pistas %2 también contienen notas.</translation>
    </message>
    <message>
        <source>%1 was read, the one most like a tune; track %2 also holds notes.</source>
        <translation>%1 fue leída, la que más se parece a una melodía; la pista %2 también contiene notas.</translation>
    </message>
    <message>
        <source>%1 was read, the one most like a tune; tracks %2 also hold notes.</source>
        <translation>%1 fue leída, la que más se parece a una melodía; las pistas %2 también contienen notas.</translation>
    </message>
    <message>
        <source>%1 beats</source>
        <translation>%1 pulsos</translation>
    </message>
    <message>
        <source>Track %1 has no end-of-track event: read to the last event.</source>
        <translation>La pista %1 no tiene evento de fin de pista: se leyó hasta el último evento.</translation>
    </message>
    <message>
        <source>Tracks %1 have no end-of-track event: read to the last event.</source>
        <translation>Las pistas %1 no tienen evento de fin de pista: se leyeron hasta el último evento.</translation>
    </message>
    <message>
        <source>The notes do not keep to the file&apos;s beat of %1 ticks: their spacing shows a beat of %2 ticks, which sets the tempo.</source>
        <translation>Las notas no siguen el pulso del archivo de %1 ticks: su espaciado muestra un pulso de %2 ticks, que fija el tempo.</translation>
    </message>
    <message>
        <source>Track %1 holds no note long enough to hear.</source>
        <translation>La pista %1 no contiene ninguna nota lo bastante larga para oírse.</translation>
    </message>
    <message>
        <source>The silence of %1 before the first note was left out.</source>
        <translation>Se omitió el silencio de %1 antes de la primera nota.</translation>
    </message>
    <message numerus="yes">
        <source>The file has no track %1 (it holds %n tracks).</source>
        <comment>The file has no track %1 (it holds %n track).</comment>
        <translation>
            <numerusform>El archivo no tiene pista %1 (contiene %n pista).</numerusform>
            <numerusform>El archivo no tiene pista %1 (contiene %n pistas).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beats</source>
        <comment>%n beat</comment>
        <translation>
            <numerusform>%n pulso</numerusform>
            <numerusform>%n pulsos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n drum notes (channel 10) left out.</source>
        <comment>%n drum note (channel 10) left out.</comment>
        <translation>
            <numerusform>%n nota de batería (canal 10) omitida.</numerusform>
            <numerusform>%n notas de batería (canal 10) omitidas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n overlapping notes were shortened or left out: the highest sounding note is kept.</source>
        <comment>%n overlapping note was shortened or left out: the highest sounding note is kept.</comment>
        <translation>
            <numerusform>%n nota superpuesta se acortó u omitió: se conserva la nota más aguda que suena.</numerusform>
            <numerusform>%n notas superpuestas se acortaron u omitieron: se conserva la nota más aguda que suena.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n later tempo changes were not followed: the tune keeps its first tempo.</source>
        <comment>%n later tempo change was not followed: the tune keeps its first tempo.</comment>
        <translation>
            <numerusform>%n cambio de tempo posterior no se siguió: la melodía mantiene su primer tempo.</numerusform>
            <numerusform>%n cambios de tempo posteriores no se siguieron: la melodía mantiene su primer tempo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lengths were rounded to the nearest length of the composer.</source>
        <comment>%n length was rounded to the nearest length of the composer.</comment>
        <translation>
            <numerusform>%n duración se redondeó a la duración más cercana del compositor.</numerusform>
            <numerusform>%n duraciones se redondearon a la duración más cercana del compositor.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n silences were written as several rests that add up to it.</source>
        <comment>%n silence was written as several rests that add up to it.</comment>
        <translation>
            <numerusform>%n silencio se escribió como varios silencios que suman su duración.</numerusform>
            <numerusform>%n silencios se escribieron como varios silencios que suman su duración.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MidiImportCommand</name>
    <message>
        <source>Prints the melody of track N (default: the track most like a tune) and its
tempo; FILE &quot;-&quot; is standard input. Changes are reported on standard error.</source>
        <translation>Muestra la melodía de la pista N (por omisión: la que más se parece a una
melodía) y su tempo; FILE &quot;-&quot; es la entrada estándar. Los cambios se informan
por la salida de error estándar.</translation>
    </message>
    <message>
        <source>--track needs a number</source>
        <translation>--track necesita un número</translation>
    </message>
    <message>
        <source>the track must be a number from 1</source>
        <translation>la pista debe ser un número desde 1</translation>
    </message>
    <message>
        <source>only one FILE</source>
        <translation>solo un FILE</translation>
    </message>
    <message>
        <source>no FILE (&quot;-&quot; for standard input)</source>
        <translation>ningún FILE (&quot;-&quot; para la entrada estándar)</translation>
    </message>
</context>
<context>
    <name>ModuleSoundOutput</name>
    <message>
        <source>Tonvale cannot load its sound output, so melodies and key presses play silently.</source>
        <translation>Tonvale no puede cargar su salida de sonido; las melodías y las teclas sonarán en silencio.</translation>
    </message>
    <message>
        <source>Sound Output</source>
        <translation>Salida de sonido</translation>
    </message>
</context>
<context>
    <name>OpenWithShell</name>
    <message>
        <source>xdg-open, which opens documents and links on this desktop, is not installed.</source>
        <translation>xdg-open, que abre documentos y enlaces en este escritorio, no está instalado.</translation>
    </message>
    <message>
        <source>The desktop has no program set up to open it.</source>
        <translation>El escritorio no tiene ningún programa configurado para abrirlo.</translation>
    </message>
    <message>
        <source>Operation Failure</source>
        <translation>Fallo de la operación</translation>
    </message>
    <message>
        <source>Can not open (%1).</source>
        <translation>No se puede abrir (%1).</translation>
    </message>
</context>
<context>
    <name>OttImport</name>
    <message>
        <source>the song has no pattern</source>
        <translation>la canción no tiene ningún patrón</translation>
    </message>
    <message>
        <source>the ringing tone ends too early</source>
        <translation>el tono de llamada termina demasiado pronto</translation>
    </message>
    <message>
        <source>the command part holds no sound command</source>
        <translation>la parte de comandos no contiene ningún comando de sonido</translation>
    </message>
    <message>
        <source>the command part does not announce a ringing tone</source>
        <translation>la parte de comandos no anuncia un tono de llamada</translation>
    </message>
    <message>
        <source>song type %1 is not a plain ringing tone</source>
        <translation>el tipo de canción %1 no es un tono de llamada simple</translation>
    </message>
    <message>
        <source>a pattern header is expected here</source>
        <translation>aquí se espera una cabecera de patrón</translation>
    </message>
    <message>
        <source>the pattern repeated here was never defined</source>
        <translation>el patrón repetido aquí nunca se definió</translation>
    </message>
    <message>
        <source>instruction %1 is not known</source>
        <translation>la instrucción %1 es desconocida</translation>
    </message>
    <message>
        <source>note value %1 is not known</source>
        <translation>el valor de nota %1 es desconocido</translation>
    </message>
    <message>
        <source>note duration %1 is not known</source>
        <translation>la duración de nota %1 es desconocida</translation>
    </message>
    <message>
        <source>Not a valid Smart Messaging ringing tone: at byte %1, %2.</source>
        <translation>No es un tono de llamada Smart Messaging válido: en el byte %1, %2.</translation>
    </message>
    <message>
        <source>The ringing tone holds no notes.</source>
        <translation>El tono de llamada no contiene notas.</translation>
    </message>
    <message>
        <source>The continuous or staccato style was left out: the composer has only one style.</source>
        <translation>Se omitió el estilo continuo o staccato: el compositor solo tiene un estilo.</translation>
    </message>
    <message numerus="yes">
        <source>%n looped patterns were read once: the handset repeats a ring tone by itself.</source>
        <comment>%n looped pattern was read once: the handset repeats a ring tone by itself.</comment>
        <translation>
            <numerusform>%n patrón en bucle se leyó una vez: el teléfono repite un tono de llamada por sí solo.</numerusform>
            <numerusform>%n patrones en bucle se leyeron una vez: el teléfono repite un tono de llamada por sí solo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n later tempo changes were not followed: the tune keeps its first tempo.</source>
        <comment>%n later tempo change was not followed: the tune keeps its first tempo.</comment>
        <translation>
            <numerusform>%n cambio de tempo posterior no se siguió: la melodía mantiene su primer tempo.</numerusform>
            <numerusform>%n cambios de tempo posteriores no se siguieron: la melodía mantiene su primer tempo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n double-dotted or triplet lengths were rounded to the nearest length of the composer.</source>
        <comment>%n double-dotted or triplet length was rounded to the nearest length of the composer.</comment>
        <translation>
            <numerusform>%n duración con doble puntillo o de tresillo se redondeó a la duración más cercana del compositor.</numerusform>
            <numerusform>%n duraciones con doble puntillo o de tresillo se redondearon a la duración más cercana del compositor.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OttImportCommand</name>
    <message>
        <source>Prints the melody of the ringing tone and its tempo; FILE &quot;-&quot; is standard
input. Changes are reported on standard error.</source>
        <translation>Muestra la melodía del tono de llamada y su tempo; FILE &quot;-&quot; es la entrada
estándar. Los cambios se informan por la salida de error estándar.</translation>
    </message>
    <message>
        <source>ott-import takes one FILE</source>
        <translation>ott-import toma un FILE</translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>standard output</source>
        <translation>en la salida estándar</translation>
    </message>
</context>
<context>
    <name>PreviewFile</name>
    <message>
        <source>Unexpected Error</source>
        <translation>Error inesperado</translation>
    </message>
    <message>
        <source>Melody Preview can&apos;t be generated due to an unexpected file error.</source>
        <translation>No se puede generar la vista previa de la melodía por un error de archivo inesperado.</translation>
    </message>
    <message>
        <source>The tone bank (%1) is damaged.</source>
        <translation>El banco de tonos (%1) está dañado.</translation>
    </message>
    <message>
        <source>The preview (%1) could not be read back: %2.</source>
        <translation>No se pudo volver a leer la vista previa (%1): %2.</translation>
    </message>
    <message>
        <source>The melody holds an entry the preview cannot play (%1).</source>
        <translation>La melodía contiene una entrada que la vista previa no puede reproducir (%1).</translation>
    </message>
    <message>
        <source>The template (%1) is not a regular file.</source>
        <translation>La plantilla (%1) no es un archivo normal.</translation>
    </message>
    <message>
        <source>The template (%1) could not be read: %2.</source>
        <translation>No se pudo leer la plantilla (%1): %2.</translation>
    </message>
    <message>
        <source>The template (%1) is not an empty 16-bit mono wave file.</source>
        <translation>La plantilla (%1) no es un archivo WAV mono de 16 bits vacío.</translation>
    </message>
    <message>
        <source>The preview (%1) could not be written: %2.</source>
        <translation>No se pudo escribir la vista previa (%1): %2.</translation>
    </message>
    <message>
        <source>The preview (%1) could not be replaced: %2.</source>
        <translation>No se pudo reemplazar la vista previa (%1): %2.</translation>
    </message>
    <message>
        <source>The preview (%1) could not be made: %2.</source>
        <translation>No se pudo crear la vista previa (%1): %2.</translation>
    </message>
    <message>
        <source>The tempo %1 is not one from 1 to 255.</source>
        <translation>El tempo %1 no está entre 1 y 255.</translation>
    </message>
    <message>
        <source>The tone bank (%1) is not a regular file.</source>
        <translation>El banco de tonos (%1) no es un archivo normal.</translation>
    </message>
    <message>
        <source>The tone bank (%1) could not be read: %2.</source>
        <translation>No se pudo leer el banco de tonos (%1): %2.</translation>
    </message>
    <message>
        <source>The preview (%1) could not be put in place: %2.</source>
        <translation>No se pudo colocar en su sitio la vista previa (%1): %2.</translation>
    </message>
</context>
<context>
    <name>ProgramOptions</name>
    <message>
        <source>Usage: tonvale [FILE.mcf]

Write ring-tone melodies, hear them, and key them into a handset&apos;s melody composer.
Opens the collection FILE.mcf when it is given; when Tonvale is already running, the
running window comes to the front and opens it.

  --help     show this help and end
  --version  show the version and end

Tonvale needs a graphical session (an X11 or Wayland display); tonvale-cli does the
same checks and conversions without one. An installed Tonvale keeps your collections
in $XDG_DATA_HOME/tonvale/melodies (~/.local/share/tonvale/melodies) and its preview
in $XDG_CACHE_HOME/tonvale (~/.cache/tonvale).
</source>
        <translation>Uso: tonvale [ARCHIVO.mcf]

Escriba melodías de tono de llamada, escúchelas y tecléelas en el compositor de un
teléfono. Abre la colección ARCHIVO.mcf si se indica; si Tonvale ya se está ejecutando,
su ventana pasa al frente y la abre.

  --help     mostrar esta ayuda y salir
  --version  mostrar la versión y salir

Tonvale necesita una sesión gráfica (una pantalla X11 o Wayland); tonvale-cli hace las
mismas comprobaciones y conversiones sin ella. Tonvale instalado guarda sus colecciones
en $XDG_DATA_HOME/tonvale/melodies (~/.local/share/tonvale/melodies) y su vista previa
en $XDG_CACHE_HOME/tonvale (~/.cache/tonvale).
</translation>
    </message>
    <message>
        <source>tonvale: needs a graphical session: no X11 or Wayland display could be opened (tonvale-cli works without one)</source>
        <translation>tonvale: necesita una sesión gráfica: no se pudo abrir ninguna pantalla X11 o Wayland (tonvale-cli funciona sin ella)</translation>
    </message>
</context>
<context>
    <name>ReadingSpeed</name>
    <message>
        <source>Slower</source>
        <translation>Muy lento</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Muy rápido</translation>
    </message>
</context>
<context>
    <name>RecordFile</name>
    <message>
        <source>could not change the file: %1</source>
        <translation>no se pudo modificar el archivo: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>no collection is open</source>
        <translation>no hay ninguna colección abierta</translation>
    </message>
    <message>
        <source>the collection is open for reading only</source>
        <translation>la colección está abierta en modo de solo lectura</translation>
    </message>
    <message>
        <source>the file ends unexpectedly</source>
        <translation>el archivo termina de forma inesperada</translation>
    </message>
    <message>
        <source>could not read the file&apos;s size</source>
        <translation>no se pudo leer el tamaño del archivo</translation>
    </message>
    <message>
        <source>could not read the file</source>
        <translation>no se pudo leer el archivo</translation>
    </message>
    <message>
        <source>could not write the file</source>
        <translation>no se pudo escribir el archivo</translation>
    </message>
    <message>
        <source>could not save the file to disk</source>
        <translation>no se pudo guardar el archivo en el disco</translation>
    </message>
    <message>
        <source>could not shorten the file</source>
        <translation>no se pudo acortar el archivo</translation>
    </message>
</context>
<context>
    <name>RtttlExportCommand</name>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>the tempo must be a whole number from 1 to 255</source>
        <translation>el tempo debe ser un número entero de 1 a 255</translation>
    </message>
</context>
<context>
    <name>RtttlImport</name>
    <message>
        <source>the character with code %1</source>
        <translation>el carácter con código %1</translation>
    </message>
    <message>
        <source>the number is too large</source>
        <translation>el número es demasiado grande</translation>
    </message>
    <message>
        <source>%1 is not the name of a setting</source>
        <translation>%1 no es el nombre de un ajuste</translation>
    </message>
    <message>
        <source>the setting %1 needs &quot;=&quot; and a value</source>
        <translation>el ajuste %1 necesita &quot;=&quot; y un valor</translation>
    </message>
    <message>
        <source>the setting %1 needs a number</source>
        <translation>el ajuste %1 necesita un número</translation>
    </message>
    <message>
        <source>d must be 1, 2, 4, 8, 16, 32 or 64</source>
        <translation>el ajuste d debe ser 1, 2, 4, 8, 16, 32 o 64</translation>
    </message>
    <message>
        <source>o must be one digit</source>
        <translation>el ajuste o debe ser una sola cifra</translation>
    </message>
    <message>
        <source>settings are separated by commas</source>
        <translation>los ajustes se separan con comas</translation>
    </message>
    <message>
        <source>a duration must be 1, 2, 4, 8, 16, 32 or 64</source>
        <translation>una duración debe ser 1, 2, 4, 8, 16, 32 o 64</translation>
    </message>
    <message>
        <source>a note letter is missing</source>
        <translation>falta la letra de una nota</translation>
    </message>
    <message>
        <source>a rest cannot be sharp</source>
        <translation>un silencio no puede llevar sostenido</translation>
    </message>
    <message>
        <source>%1 is not a note (a to h, or p for a rest)</source>
        <translation>%1 no es una nota (de a a h, o p para un silencio)</translation>
    </message>
    <message>
        <source>an octave is one digit</source>
        <translation>una octava es una sola cifra</translation>
    </message>
    <message>
        <source>a rest cannot be flat</source>
        <translation>un silencio no puede llevar bemol</translation>
    </message>
    <message>
        <source>a note has at most one dot</source>
        <translation>una nota lleva como mucho un puntillo</translation>
    </message>
    <message>
        <source>The setting %1 was ignored: only d, o and b are read.</source>
        <translation>Se ignoró el ajuste %1: solo se leen d, o y b.</translation>
    </message>
    <message>
        <source>The settings %1 were ignored: only d, o and b are read.</source>
        <translation>Se ignoraron los ajustes %1: solo se leen d, o y b.</translation>
    </message>
    <message numerus="yes">
        <source>%n sharps written as &quot;_&quot; were read as &quot;#&quot;.</source>
        <comment>%n sharp written as &quot;_&quot; was read as &quot;#&quot;.</comment>
        <translation>
            <numerusform>%n sostenido escrito como &quot;_&quot; se leyó como &quot;#&quot;.</numerusform>
            <numerusform>%n sostenidos escritos como &quot;_&quot; se leyeron como &quot;#&quot;.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n flats (&quot;db&quot;) were read as the note a semitone lower.</source>
        <comment>%n flat (&quot;db&quot;) was read as the note a semitone lower.</comment>
        <translation>
            <numerusform>%n bemol (&quot;db&quot;) se leyó como la nota un semitono más baja.</numerusform>
            <numerusform>%n bemoles (&quot;db&quot;) se leyeron como la nota un semitono más baja.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sharps written before their letters (&quot;#f&quot;) were read as sharps.</source>
        <comment>%n sharp written before its letter (&quot;#f&quot;) was read as sharps.</comment>
        <translation>
            <numerusform>%n sostenido escrito antes de su letra (&quot;#f&quot;) se leyó como sostenido.</numerusform>
            <numerusform>%n sostenidos escritos antes de su letra (&quot;#f&quot;) se leyeron como sostenidos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sharps written after the octave (&quot;a5#&quot;) were read as sharps.</source>
        <comment>%n sharp written after the octave (&quot;a5#&quot;) was read as sharps.</comment>
        <translation>
            <numerusform>%n sostenido escrito después de la octava (&quot;a5#&quot;) se leyó como sostenido.</numerusform>
            <numerusform>%n sostenidos escritos después de la octava (&quot;a5#&quot;) se leyeron como sostenidos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n e# or b# were written as f or c.</source>
        <comment>%n e# or b# was written as f or c.</comment>
        <translation>
            <numerusform>%n e# o b# se escribió como f o c.</numerusform>
            <numerusform>%n e# o b# se escribieron como f o c.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 64th notes lengthened to a 32nd.</source>
        <comment>%n 64th note lengthened to a 32nd.</comment>
        <translation>
            <numerusform>%n semifusa alargada a fusa.</numerusform>
            <numerusform>%n semifusas alargadas a fusas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not a valid RTTTL text: at position %1, %2.</source>
        <translation>No es un texto RTTTL válido: en la posición %1, %2.</translation>
    </message>
    <message>
        <source>a colon is missing (RTTTL is name:settings:notes)</source>
        <translation>falta un signo de dos puntos (RTTTL es nombre:ajustes:notas)</translation>
    </message>
    <message>
        <source>unexpected %1</source>
        <translation>carácter inesperado: %1</translation>
    </message>
    <message>
        <source>the notes part is empty</source>
        <translation>la parte de notas está vacía</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>Key Presses</source>
        <translation>Pulsaciones</translation>
    </message>
    <message>
        <source>Melody Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Buttons
Pad</source>
        <translation>Teclado
de notas</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Colección</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Seguir</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nueva</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Read-only collection</source>
        <translation>Colección de solo lectura</translation>
    </message>
    <message>
        <source>ring tones, key by key</source>
        <translation>tonos de llamada, tecla a tecla</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Ring-tone melodies for
handset keypads: write,
hear, and key them in.</source>
        <translation>Melodías de llamada para
teclados de teléfono: escribir,
escuchar y teclear.</translation>
    </message>
    <message>
        <source>Made by the Tonvale
developers.</source>
        <translation>Hecho por los
desarrolladores de Tonvale.</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>Correo:</translation>
    </message>
    <message>
        <source>On the web:</source>
        <translation>En la web:</translation>
    </message>
    <message>
        <source>Melody has changed.</source>
        <translation>La melodía ha cambiado.</translation>
    </message>
    <message>
        <source>Do you want to discard changes ?</source>
        <translation>¿Desea descartar los cambios?</translation>
    </message>
    <message>
        <source>Are you sure you want</source>
        <translation>¿Seguro que desea quitar</translation>
    </message>
    <message>
        <source>to remove the selected melody ?</source>
        <translation>la melodía seleccionada?</translation>
    </message>
</context>
<context>
    <name>TuneConversion</name>
    <message numerus="yes">
        <source>The melody was moved %n octaves up to fit the composer&apos;s range.</source>
        <comment>The melody was moved %n octave up to fit the composer&apos;s range.</comment>
        <translation>
            <numerusform>La melodía se subió %n octava para caber en el registro del compositor.</numerusform>
            <numerusform>La melodía se subió %n octavas para caber en el registro del compositor.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The melody was moved %n octaves down to fit the composer&apos;s range.</source>
        <comment>The melody was moved %n octave down to fit the composer&apos;s range.</comment>
        <translation>
            <numerusform>La melodía se bajó %n octava para caber en el registro del compositor.</numerusform>
            <numerusform>La melodía se bajó %n octavas para caber en el registro del compositor.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notes outside the composer&apos;s three octaves moved into the nearest octave.</source>
        <comment>%n note outside the composer&apos;s three octaves moved into the nearest octave.</comment>
        <translation>
            <numerusform>%n nota fuera de las tres octavas del compositor movida a la octava más cercana.</numerusform>
            <numerusform>%n notas fuera de las tres octavas del compositor movidas a la octava más cercana.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dotted rests written as two rests.</source>
        <comment>%n dotted rest written as two rests.</comment>
        <translation>
            <numerusform>%n silencio con puntillo escrito como dos silencios.</numerusform>
            <numerusform>%n silencios con puntillo escritos como dos silencios cada uno.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dotted 32nd rests shortened to a 32nd.</source>
        <comment>%n dotted 32nd rest shortened to a 32nd.</comment>
        <translation>
            <numerusform>%n silencio de fusa con puntillo acortado a fusa.</numerusform>
            <numerusform>%n silencios de fusa con puntillo acortados a fusa.</numerusform>
        </translation>
    </message>
    <message>
        <source>Only the first 50 of %1 notes were kept (the composer holds 50).</source>
        <translation>Solo se conservaron las primeras 50 de %1 notas (el compositor admite 50).</translation>
    </message>
    <message>
        <source>Tempo %1 became %2, the nearest tempo available.</source>
        <translation>El tempo %1 pasó a ser %2, el tempo disponible más cercano.</translation>
    </message>
</context>
<context>
    <name>TuneFileActions</name>
    <message>
        <source>Wave Sound (*.wav)</source>
        <translation>Sonido Wave (*.wav)</translation>
    </message>
    <message>
        <source>Import Tune</source>
        <translation>Importar melodía</translation>
    </message>
    <message>
        <source>Export Tune</source>
        <translation>Exportar melodía</translation>
    </message>
    <message>
        <source>Ring Tones (*.rtttl *.txt *.mid *.midi *.ott)</source>
        <translation>Tonos de llamada (*.rtttl *.txt *.mid *.midi *.ott)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Smart Messaging Ringing Tone (*.ott)</source>
        <translation>Tono de llamada Smart Messaging (*.ott)</translation>
    </message>
    <message>
        <source>Import Tune…</source>
        <translation>Importar melodía…</translation>
    </message>
    <message>
        <source>Export Tune…</source>
        <translation>Exportar melodía…</translation>
    </message>
    <message>
        <source>The tune could not be saved as %1: %2.</source>
        <translation>No se pudo guardar la melodía como %1: %2.</translation>
    </message>
</context>
<context>
    <name>TuneFileCommands</name>
    <message>
        <source>no output file (-o OUT, or -o - for standard output)</source>
        <translation>ningún archivo de salida (-o OUT, o -o - para la salida estándar)</translation>
    </message>
    <message>
        <source>the tempo must be a whole number from 1 to 255</source>
        <translation>el tempo debe ser un número entero de 1 a 255</translation>
    </message>
</context>
<context>
    <name>TuneFormats</name>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>No se puede leer %1: %2.</translation>
    </message>
    <message>
        <source>Cannot read %1: it is a folder.</source>
        <translation>No se puede leer %1: es una carpeta.</translation>
    </message>
    <message>
        <source>Cannot read %1: it is not a regular file (a FIFO, a device or a socket); pass it on standard input with -.</source>
        <translation>No se puede leer %1: no es un archivo normal (una FIFO, un dispositivo o un socket); páselo por la entrada estándar con -.</translation>
    </message>
    <message>
        <source>%1 is larger than 4 MB: it is not a ring tone.</source>
        <translation>%1 ocupa más de 4 MB: no es un tono de llamada.</translation>
    </message>
    <message>
        <source>A MIDI file can be no slower than 4 beats per minute: the tempo %1 was written as 4.</source>
        <translation>Un archivo MIDI no puede ir más lento de 4 pulsaciones por minuto: el tempo %1 se escribió como 4.</translation>
    </message>
</context>
<context>
    <name>User_Messages</name>
    <message>
        <source>Please, reinstall the program to correct the problem.</source>
        <translation>Por favor, reinstale el programa para corregir el problema.</translation>
    </message>
    <message>
        <source>Melody Preview generation process has been interrupted due to file error.</source>
        <translation>La generación de la vista previa se ha interrumpido por un error de archivo.</translation>
    </message>
    <message>
        <source>Reading Keys Sequence has been interrupted due to file error.</source>
        <translation>La lectura de la secuencia de teclas se ha interrumpido por un error de archivo.</translation>
    </message>
    <message>
        <source>Can&apos;t find the file (%1) .</source>
        <translation>No se encuentra el archivo (%1).</translation>
    </message>
    <message>
        <source>The file (%1) is not a sound file the program can play.</source>
        <translation>El archivo (%1) no es un archivo de sonido que el programa pueda reproducir.</translation>
    </message>
    <message>
        <source>Can not open (%1).</source>
        <translation>No se puede abrir (%1).</translation>
    </message>
    <message>
        <source>It&apos;s format is not understood.</source>
        <translation>No se reconoce su formato.</translation>
    </message>
    <message>
        <source>The file (%1) is cut short.</source>
        <translation>El archivo (%1) está incompleto.</translation>
    </message>
    <message numerus="yes">
        <source>%n melodies at its end could not be read; the others are shown, for reading only.</source>
        <comment>%n melody at its end could not be read; the others are shown, for reading only.</comment>
        <translation>
            <numerusform>No se pudo leer %n melodía del final; las demás se muestran solo para lectura.</numerusform>
            <numerusform>No se pudieron leer %n melodías del final; las demás se muestran solo para lectura.</numerusform>
        </translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Error de archivo</translation>
    </message>
    <message>
        <source>Operation Failure</source>
        <translation>Fallo de la operación</translation>
    </message>
    <message>
        <source>The file could not be used.</source>
        <translation>No se pudo usar el archivo.</translation>
    </message>
    <message>
        <source>The collection (%1) is opened as a read-only collection.</source>
        <translation>La colección (%1) se ha abierto como de solo lectura.</translation>
    </message>
    <message>
        <source>The collection (%1) was replaced, moved or deleted by another program.</source>
        <translation>Otro programa ha reemplazado, movido o borrado la colección (%1).</translation>
    </message>
    <message>
        <source>Nothing more is written to it; the list shows the collection as it was opened.</source>
        <translation>Ya no se escribe nada en ella; la lista muestra la colección tal como se abrió.</translation>
    </message>
    <message>
        <source>Read-only collection</source>
        <translation>Colección de solo lectura</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Open Again</source>
        <translation>Volver a abrir</translation>
    </message>
</context>
<context>
    <name>WavCommand</name>
    <message>
        <source>Builds the preview of the melody TEXT (or of standard input) as a WAV file;
OUT - writes it to standard output. OUT is replaced only by a complete file.
T is the tempo in beats per minute, 1 to 255 (default 100); DIR holds
tones.dat and melody.dat (default: the folder of tonvale-cli).</source>
        <translation>Genera la vista previa de la melodía TEXT (o de la entrada estándar) como archivo
WAV; OUT - la escribe en la salida estándar. OUT solo se reemplaza por un archivo
completo. T es el tempo en pulsaciones por minuto, de 1 a 255 (100 por omisión);
DIR contiene tones.dat y melody.dat (por omisión: la carpeta de tonvale-cli).</translation>
    </message>
    <message>
        <source>--tempo needs a value</source>
        <translation>--tempo necesita un valor</translation>
    </message>
    <message>
        <source>the tempo must be a whole number from 1 to 255</source>
        <translation>el tempo debe ser un número entero de 1 a 255</translation>
    </message>
    <message>
        <source>--data needs a folder</source>
        <translation>--data necesita una carpeta</translation>
    </message>
    <message>
        <source>-o needs a file name</source>
        <translation>-o necesita un nombre de archivo</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>no output file (-o OUT)</source>
        <translation>ningún archivo de salida (-o OUT)</translation>
    </message>
</context>
<context>
    <name>frmAboutGraphics</name>
    <message>
        <source>About Tonvale</source>
        <translation>Acerca de Tonvale</translation>
    </message>
</context>
<context>
    <name>frmSplashScreenGraphics</name>
    <message>
        <source>Tonvale starting</source>
        <translation>Tonvale se está iniciando</translation>
    </message>
</context>
<context>
    <name>tonvale-cli</name>
    <message>
        <source>Usage: tonvale-cli COMMAND [ARGUMENTS]</source>
        <translation>Uso: tonvale-cli ORDEN [ARGUMENTOS]</translation>
    </message>
    <message>
        <source>Checks, converts and stores ring-tone melodies written in the handset composer&apos;s
notation (for example &quot;8#c2 4.d1 16-&quot;).</source>
        <translation>Comprueba, convierte y guarda melodías de llamada escritas en la notación del
compositor de un teléfono (por ejemplo &quot;8#c2 4.d1 16-&quot;).</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Órdenes:</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot; (see tonvale-cli --help)</source>
        <translation>orden desconocida &quot;%1&quot; (véase tonvale-cli --help)</translation>
    </message>
    <message>
        <source>%1 holds more than %2 MB; nothing was read</source>
        <translation>%1 contiene más de %2 MB; no se leyó nada</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>la entrada estándar</translation>
    </message>
</context>
</TS>
