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
    <name>Preview_File</name>
    <message>
        <source>Unexpected Error</source>
        <translation>Error inesperado</translation>
    </message>
    <message>
        <source>Melody Preview can&apos;t be generated due to an unexpected file error.</source>
        <translation>No se puede generar la vista previa de la melodía por un error de archivo inesperado.</translation>
    </message>
</context>
<context>
    <name>Reading_Speed</name>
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
</context>
</TS>
