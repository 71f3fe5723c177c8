<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Drawing area</source>
        <translation>Área de dibujo</translation>
    </message>
    <message>
        <source>Pens</source>
        <translation>Lápices</translation>
    </message>
    <message>
        <source>Stamps</source>
        <translation>Sellos</translation>
    </message>
    <message>
        <source>Mirrors</source>
        <translation>Espejos</translation>
    </message>
    <message>
        <source>Changes to the whole picture</source>
        <translation>Cambios en todo el dibujo</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Playing the drawing</source>
        <translation>Reproducir el dibujo</translation>
    </message>
    <message>
        <source>Ways to draw</source>
        <translation>Formas de dibujar</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>Lienzo</translation>
    </message>
    <message>
        <source>Colors to choose from</source>
        <translation>Colores para elegir</translation>
    </message>
    <message>
        <source>Drawing color</source>
        <translation>Color de dibujo</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Multi color</source>
        <translation>Multicolor</translation>
    </message>
    <message>
        <source>Swap the colors</source>
        <translation>Intercambiar los colores</translation>
    </message>
    <message>
        <source>Pen width</source>
        <translation>Grosor del lápiz</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Temblor</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparencia</translation>
    </message>
    <message>
        <source>Mirror count</source>
        <translation>Número de espejos</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Fotogramas</translation>
    </message>
    <message>
        <source>Show or hide the frames</source>
        <translation>Mostrar u ocultar los fotogramas</translation>
    </message>
    <message>
        <source>Play position</source>
        <translation>Posición de reproducción</translation>
    </message>
    <message>
        <source>Stamp %1</source>
        <translation>Sello %1</translation>
    </message>
    <message>
        <source>Mirror %1 with reflections</source>
        <translation>Espejo %1 con reflejos</translation>
    </message>
    <message>
        <source>Mirror %1</source>
        <translation>Espejo %1</translation>
    </message>
    <message>
        <source>Scroll sideways</source>
        <translation>Desplazar a los lados</translation>
    </message>
    <message>
        <source>Scroll up and down</source>
        <translation>Desplazar arriba y abajo</translation>
    </message>
</context>
<context>
    <name>Actions</name>
    <message>
        <source>Normal Pen</source>
        <translation>Lápiz normal</translation>
    </message>
    <message>
        <source>Clock Pen</source>
        <translation>Lápiz reloj</translation>
    </message>
    <message>
        <source>Corner Pen</source>
        <translation>Lápiz de esquinas</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>Pincel</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triángulo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Clear with Color</source>
        <translation>Rellenar con color</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Mover a la izquierda</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Mover a la derecha</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Mover arriba</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Mover abajo</translation>
    </message>
    <message>
        <source>Move to Center</source>
        <translation>Mover al centro</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Agrandar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Achicar</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Voltear de lado a lado</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Voltear de arriba abajo</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Girar a la izquierda</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Girar a la derecha</translation>
    </message>
    <message>
        <source>Invert Colors</source>
        <translation>Invertir colores</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Add Frame</source>
        <translation>Añadir fotograma</translation>
    </message>
    <message>
        <source>Rotate Left (2 degrees, 45 with Shift)</source>
        <translation>Girar a la izquierda (2 grados, 45 con Mayús)</translation>
    </message>
    <message>
        <source>Rotate Right (2 degrees, 45 with Shift)</source>
        <translation>Girar a la derecha (2 grados, 45 con Mayús)</translation>
    </message>
    <message>
        <source>Save Animation</source>
        <translation>Guardar animación</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>New Page</source>
        <translation>Página nueva</translation>
    </message>
    <message>
        <source>New Page to Color In</source>
        <translation>Página nueva para colorear</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print the picture</source>
        <translation>Imprimir el dibujo</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>AnimationExport</name>
    <message>
        <source>the canvas has no size</source>
        <translation>el lienzo no tiene tamaño</translation>
    </message>
    <message>
        <source>not enough memory for the canvas</source>
        <translation>no hay memoria suficiente para el lienzo</translation>
    </message>
    <message>
        <source>a frame has the wrong size</source>
        <translation>un fotograma tiene el tamaño equivocado</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>no hay memoria suficiente</translation>
    </message>
    <message>
        <source>the animation has no frame</source>
        <translation>la animación no tiene fotogramas</translation>
    </message>
    <message>
        <source>a GIF picture is at most 65535 pixels wide and high</source>
        <translation>una imagen GIF mide como máximo 65535 píxeles de ancho y de alto</translation>
    </message>
    <message>
        <source>the colours could not be reduced</source>
        <translation>no se pudieron reducir los colores</translation>
    </message>
    <message>
        <source>the WebP library does not match</source>
        <translation>la biblioteca WebP no coincide</translation>
    </message>
    <message>
        <source>a WebP picture is at most %1 pixels wide and high</source>
        <translation>una imagen WebP mide como máximo %1 píxeles de ancho y de alto</translation>
    </message>
    <message>
        <source>a frame could not be encoded</source>
        <translation>no se pudo codificar un fotograma</translation>
    </message>
    <message>
        <source>the animation could not be encoded</source>
        <translation>no se pudo codificar la animación</translation>
    </message>
    <message>
        <source>the animation could not be assembled</source>
        <translation>no se pudo montar la animación</translation>
    </message>
    <message>
        <source>invalid WebP settings</source>
        <translation>ajustes de WebP no válidos</translation>
    </message>
</context>
<context>
    <name>Classroom</name>
    <message>
        <source>The classroom settings %1 cannot be read; they are ignored.</source>
        <translation>No se pueden leer los ajustes de aula %1; se ignoran.</translation>
    </message>
    <message>
        <source>The classroom setting %1=%2 makes no sense; it is ignored.</source>
        <translation>El ajuste de aula %1=%2 no tiene sentido; se ignora.</translation>
    </message>
    <message>
        <source>The classroom setting %1 is unknown; it is ignored.</source>
        <translation>El ajuste de aula %1 es desconocido; se ignora.</translation>
    </message>
</context>
<context>
    <name>ColouringPages</name>
    <message>
        <source>Cat</source>
        <translation>Gato</translation>
    </message>
    <message>
        <source>Dog</source>
        <translation>Perro</translation>
    </message>
    <message>
        <source>Rabbit</source>
        <translation>Conejo</translation>
    </message>
    <message>
        <source>Elephant</source>
        <translation>Elefante</translation>
    </message>
    <message>
        <source>Lion</source>
        <translation>León</translation>
    </message>
    <message>
        <source>Owl</source>
        <translation>Búho</translation>
    </message>
    <message>
        <source>Duck</source>
        <translation>Pato</translation>
    </message>
    <message>
        <source>Turtle</source>
        <translation>Tortuga</translation>
    </message>
    <message>
        <source>Snail</source>
        <translation>Caracol</translation>
    </message>
    <message>
        <source>Butterfly</source>
        <translation>Mariposa</translation>
    </message>
    <message>
        <source>Dinosaur</source>
        <translation>Dinosaurio</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Coche</translation>
    </message>
    <message>
        <source>Train</source>
        <translation>Tren</translation>
    </message>
    <message>
        <source>Sailing boat</source>
        <translation>Velero</translation>
    </message>
    <message>
        <source>Aeroplane</source>
        <translation>Avión</translation>
    </message>
    <message>
        <source>Tractor</source>
        <translation>Tractor</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Casa</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Castillo</translation>
    </message>
    <message>
        <source>Flowers</source>
        <translation>Flores</translation>
    </message>
    <message>
        <source>Fish bowl</source>
        <translation>Pecera</translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation>Cohete</translation>
    </message>
    <message>
        <source>Mandala of 4</source>
        <translation>Mandala de 4</translation>
    </message>
    <message>
        <source>Mandala of 6</source>
        <translation>Mandala de 6</translation>
    </message>
    <message>
        <source>Mandala of 8</source>
        <translation>Mandala de 8</translation>
    </message>
    <message>
        <source>Mandala of 12</source>
        <translation>Mandala de 12</translation>
    </message>
    <message>
        <source>Mandala of 16</source>
        <translation>Mandala de 16</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>The image has been modified,<byte value="xd"/>save changes?</source>
        <translation>El dibujo ha cambiado.<byte value="xd"/>¿Quieres guardarlo?</translation>
    </message>
</context>
<context>
    <name>JournalWriter</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>The file %1 cannot be locked.</source>
        <translation>No se puede bloquear el archivo %1.</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <source>Cannot open &quot;%1&quot;:
%2</source>
        <translation>No se puede abrir «%1»:
%2</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;:
%2</source>
        <translation>No se puede guardar «%1»:
%2</translation>
    </message>
    <message>
        <source>Pictures (%1);;All files (*)</source>
        <translation>Imágenes (%1);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Not enough memory for a picture of this size.</source>
        <translation>No hay memoria suficiente para una imagen tan grande.</translation>
    </message>
    <message>
        <source>No picture format is known for the extension &quot;%1&quot;.</source>
        <translation>No se conoce ningún formato de imagen para la extensión «%1».</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp);;Jpeg (*.jpg);;Portable Network Graphics (*.png);;Pixmap (*.xpm)</source>
        <translation>Mapa de bits (*.bmp);;JPEG (*.jpg);;Imagen PNG (*.png);;Pixmap (*.xpm)</translation>
    </message>
    <message>
        <source>The picture is too large: %1 x %2 pixels (%3 megapixels). This computer opens pictures of up to %4 megapixels.</source>
        <translation>La imagen es demasiado grande: %1 x %2 píxeles (%3 megapíxeles). Este ordenador abre imágenes de hasta %4 megapíxeles.</translation>
    </message>
    <message>
        <source>The drawing script is too large to open.</source>
        <translation>El guion del dibujo es demasiado grande para abrirlo.</translation>
    </message>
</context>
<context>
    <name>crayonix::AboutWindow</name>
    <message>
        <source>for %1 %2</source>
        <comment>operating system, 64-bit or 32-bit</comment>
        <translation>para %1 %2</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>versión %1</translation>
    </message>
    <message>
        <source>Copyright %1 %2</source>
        <comment>year, maker</comment>
        <translation>Copyright %1 %2</translation>
    </message>
</context>
<context>
    <name>crayonix::AnimationSaver</name>
    <message>
        <source>GIF animation (*.gif)</source>
        <translation>Animación GIF (*.gif)</translation>
    </message>
    <message>
        <source>WebP animation (*.webp)</source>
        <translation>Animación WebP (*.webp)</translation>
    </message>
    <message>
        <source>Cannot save the animation %1: an animation is saved as .gif or .webp.</source>
        <translation>No se puede guardar la animación %1: una animación se guarda como .gif o .webp.</translation>
    </message>
    <message>
        <source>Saving the animation %1</source>
        <translation>Guardando la animación %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cannot save the animation %1: %2</source>
        <translation>No se puede guardar la animación %1: %2</translation>
    </message>
</context>
<context>
    <name>crayonix::ColorDialog</name>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>Mis colores</translation>
    </message>
</context>
<context>
    <name>crayonix::DrawingOptions</name>
    <message>
        <source>Pen pressure sets the width</source>
        <translation>La presión del lápiz marca el grosor</translation>
    </message>
    <message>
        <source>A light touch of the pen draws a thin line</source>
        <translation>Un toque suave del lápiz dibuja una línea fina</translation>
    </message>
    <message>
        <source>Click to start, click again to stop</source>
        <translation>Haz clic para empezar y otra vez para parar</translation>
    </message>
    <message>
        <source>For children who cannot hold a button down</source>
        <translation>Para niños que no pueden mantener pulsado un botón</translation>
    </message>
    <message>
        <source>Draw with the keyboard</source>
        <translation>Dibujar con el teclado</translation>
    </message>
    <message>
        <source>Arrow keys move the cross, Alt moves faster, Space puts the pen down and lifts it, Enter stamps or fills</source>
        <translation>Las flechas mueven la cruz, Alt va más rápido, Espacio baja y sube el lápiz, Intro estampa o rellena</translation>
    </message>
</context>
<context>
    <name>crayonix::FrameStrip</name>
    <message>
        <source>Frame %1</source>
        <translation>Fotograma %1</translation>
    </message>
</context>
<context>
    <name>crayonix::GalleryDialog</name>
    <message>
        <source>My Drawings</source>
        <translation>Mis dibujos</translation>
    </message>
    <message>
        <source>No drawings yet.
Draw something and press Save!</source>
        <translation>Todavía no hay dibujos.
¡Dibuja algo y pulsa Guardar!</translation>
    </message>
</context>
<context>
    <name>crayonix::GalleryFileDialogs</name>
    <message>
        <source>The drawings folder %1 cannot be written, so the drawing was not saved. It stays here; ask a grown-up for help.</source>
        <translation>No se puede escribir en la carpeta de dibujos %1, así que el dibujo no se guardó. Sigue aquí; pide ayuda a un adulto.</translation>
    </message>
</context>
<context>
    <name>crayonix::HoldToClosePanel</name>
    <message>
        <source>To close Crayonix, hold the button down for two seconds.</source>
        <translation>Para cerrar Crayonix, mantén pulsado el botón durante dos segundos.</translation>
    </message>
    <message>
        <source>Hold to close</source>
        <translation>Mantén para cerrar</translation>
    </message>
    <message>
        <source>Go on drawing</source>
        <translation>Seguir dibujando</translation>
    </message>
</context>
<context>
    <name>crayonix::MainWindow</name>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Menos</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Dibujar</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>Sello</translation>
    </message>
    <message>
        <source>Multi color</source>
        <translation>Multicolor</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Espejo</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>A tu gusto</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Grab color</source>
        <translation>Tomar color</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparencia</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Doble</translation>
    </message>
    <message>
        <source>Show Lines</source>
        <translation>Ver líneas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Five letters at most: the right column is narrow.</extracomment>
        <translation>Hoja</translation>
    </message>
    <message>
        <source>Pen</source>
        <extracomment>Five letters at most: the right column is narrow.</extracomment>
        <translation>Lápiz</translation>
    </message>
    <message>
        <source>Noise</source>
        <extracomment>Five letters at most: the right column is narrow.</extracomment>
        <translation>Grano</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Five letters at most: the right column is narrow.</extracomment>
        <translation>Ver</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Five letters at most: the right column is narrow.</extracomment>
        <translation>Info</translation>
    </message>
    <message>
        <source>Ways to draw</source>
        <translation>Formas de dibujar</translation>
    </message>
</context>
<context>
    <name>crayonix::PageGallery</name>
    <message>
        <source>New Page</source>
        <translation>Página nueva</translation>
    </message>
    <message>
        <source>No pages to colour in were found.</source>
        <translation>No se encontraron páginas para colorear.</translation>
    </message>
</context>
<context>
    <name>crayonix::PictureGallery</name>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Move &quot;%1&quot; to the trash?</source>
        <translation>¿Mover «%1» a la papelera?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be moved to the trash:
%2</source>
        <translation>No se pudo mover «%1» a la papelera:
%2</translation>
    </message>
</context>
<context>
    <name>crayonix::WindowClassroom</name>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Your drawing is saved.</source>
        <translation>Tu dibujo está guardado.</translation>
    </message>
    <message>
        <source>You printed a moment ago. You can print again in %1.</source>
        <translation>Acabas de imprimir. Podrás volver a imprimir dentro de %1.</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Dibujo</translation>
    </message>
    <message>
        <source>the printer reported an error</source>
        <translation>la impresora informó de un error</translation>
    </message>
    <message>
        <source>The picture could not be printed: %1.</source>
        <translation>No se pudo imprimir el dibujo: %1.</translation>
    </message>
    <message>
        <source>Crayonix stays open here.</source>
        <translation>Crayonix sigue abierto aquí.</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Imprimiendo…</translation>
    </message>
</context>
<context>
    <name>crayonix::WindowRecovery</name>
    <message>
        <source>Crayonix was closed before your drawing was saved. Bring it back?</source>
        <translation>Crayonix se cerró antes de que tu dibujo se guardara. ¿Quieres recuperarlo?</translation>
    </message>
    <message>
        <source>Crayonix cannot keep a copy of your drawing to bring it back if it closes unexpectedly. Save your drawing to keep it safe.</source>
        <translation>Crayonix no puede guardar una copia de tu dibujo para recuperarlo si se cierra de repente. Guarda tu dibujo para tenerlo a salvo.</translation>
    </message>
    <message>
        <source>Only the first part of it could be read.</source>
        <translation>Solo se pudo leer la primera parte.</translation>
    </message>
    <message>
        <source>Crayonix was closed before a drawing was saved, but the copy it kept cannot be read. Delete that copy?</source>
        <translation>Crayonix se cerró antes de guardar un dibujo, pero la copia que guardó no se puede leer. ¿Borrar esa copia?</translation>
    </message>
</context>
</TS>
