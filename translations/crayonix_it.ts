<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Drawing area</source>
        <translation>Area di disegno</translation>
    </message>
    <message>
        <source>Pens</source>
        <translation>Penne</translation>
    </message>
    <message>
        <source>Stamps</source>
        <translation>Timbri</translation>
    </message>
    <message>
        <source>Mirrors</source>
        <translation>Specchi</translation>
    </message>
    <message>
        <source>Changes to the whole picture</source>
        <translation>Modifiche a tutta l&apos;immagine</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Playing the drawing</source>
        <translation>Riprodurre il disegno</translation>
    </message>
    <message>
        <source>Ways to draw</source>
        <translation>Modi di disegnare</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>Tela</translation>
    </message>
    <message>
        <source>Colors to choose from</source>
        <translation>Colori da scegliere</translation>
    </message>
    <message>
        <source>Drawing color</source>
        <translation>Colore di disegno</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Colore di sfondo</translation>
    </message>
    <message>
        <source>Multi color</source>
        <translation>Multicolore</translation>
    </message>
    <message>
        <source>Swap the colors</source>
        <translation>Scambia i colori</translation>
    </message>
    <message>
        <source>Pen width</source>
        <translation>Spessore della penna</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Tremolio</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Trasparenza</translation>
    </message>
    <message>
        <source>Mirror count</source>
        <translation>Numero di specchi</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Fotogrammi</translation>
    </message>
    <message>
        <source>Show or hide the frames</source>
        <translation>Mostra o nascondi i fotogrammi</translation>
    </message>
    <message>
        <source>Play position</source>
        <translation>Posizione di riproduzione</translation>
    </message>
    <message>
        <source>Stamp %1</source>
        <translation>Timbro %1</translation>
    </message>
    <message>
        <source>Mirror %1 with reflections</source>
        <translation>Specchio %1 con riflessi</translation>
    </message>
    <message>
        <source>Mirror %1</source>
        <translation>Specchio %1</translation>
    </message>
    <message>
        <source>Scroll sideways</source>
        <translation>Scorri di lato</translation>
    </message>
    <message>
        <source>Scroll up and down</source>
        <translation>Scorri su e giù</translation>
    </message>
</context>
<context>
    <name>Actions</name>
    <message>
        <source>Normal Pen</source>
        <translation>Matita normale</translation>
    </message>
    <message>
        <source>Clock Pen</source>
        <translation>Matita orologio</translation>
    </message>
    <message>
        <source>Corner Pen</source>
        <translation>Matita angoli</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>Pennello</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellisse</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triangolo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Spento</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Clear with Color</source>
        <translation>Riempi di colore</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Sposta a sinistra</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Sposta a destra</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>Move to Center</source>
        <translation>Sposta al centro</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Rimpicciolisci</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Capovolgi destra-sinistra</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Capovolgi sopra-sotto</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Ruota a sinistra</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Ruota a destra</translation>
    </message>
    <message>
        <source>Invert Colors</source>
        <translation>Inverti i colori</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Add Frame</source>
        <translation>Aggiungi fotogramma</translation>
    </message>
    <message>
        <source>Rotate Left (2 degrees, 45 with Shift)</source>
        <translation>Ruota a sinistra (2 gradi, 45 con Maiusc)</translation>
    </message>
    <message>
        <source>Rotate Right (2 degrees, 45 with Shift)</source>
        <translation>Ruota a destra (2 gradi, 45 con Maiusc)</translation>
    </message>
    <message>
        <source>Save Animation</source>
        <translation>Salva animazione</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Suono</translation>
    </message>
    <message>
        <source>New Page</source>
        <translation>Nuova pagina</translation>
    </message>
    <message>
        <source>New Page to Color In</source>
        <translation>Nuova pagina da colorare</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Print the picture</source>
        <translation>Stampa il disegno</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>AnimationExport</name>
    <message>
        <source>the canvas has no size</source>
        <translation>la tela non ha dimensioni</translation>
    </message>
    <message>
        <source>not enough memory for the canvas</source>
        <translation>memoria insufficiente per la tela</translation>
    </message>
    <message>
        <source>a frame has the wrong size</source>
        <translation>un fotogramma ha la dimensione sbagliata</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>memoria insufficiente</translation>
    </message>
    <message>
        <source>the animation has no frame</source>
        <translation>l’animazione non ha fotogrammi</translation>
    </message>
    <message>
        <source>a GIF picture is at most 65535 pixels wide and high</source>
        <translation>un’immagine GIF è larga e alta al massimo 65535 pixel</translation>
    </message>
    <message>
        <source>the colours could not be reduced</source>
        <translation>non è stato possibile ridurre i colori</translation>
    </message>
    <message>
        <source>the WebP library does not match</source>
        <translation>la libreria WebP non corrisponde</translation>
    </message>
    <message>
        <source>a WebP picture is at most %1 pixels wide and high</source>
        <translation>un’immagine WebP è larga e alta al massimo %1 pixel</translation>
    </message>
    <message>
        <source>a frame could not be encoded</source>
        <translation>non è stato possibile codificare un fotogramma</translation>
    </message>
    <message>
        <source>the animation could not be encoded</source>
        <translation>non è stato possibile codificare l’animazione</translation>
    </message>
    <message>
        <source>the animation could not be assembled</source>
        <translation>non è stato possibile comporre l’animazione</translation>
    </message>
    <message>
        <source>invalid WebP settings</source>
        <translation>impostazioni WebP non valide</translation>
    </message>
</context>
<context>
    <name>Classroom</name>
    <message>
        <source>The classroom settings %1 cannot be read; they are ignored.</source>
        <translation>Le impostazioni di classe %1 non possono essere lette; vengono ignorate.</translation>
    </message>
    <message>
        <source>The classroom setting %1=%2 makes no sense; it is ignored.</source>
        <translation>L&apos;impostazione di classe %1=%2 non ha senso; viene ignorata.</translation>
    </message>
    <message>
        <source>The classroom setting %1 is unknown; it is ignored.</source>
        <translation>L&apos;impostazione di classe %1 è sconosciuta; viene ignorata.</translation>
    </message>
</context>
<context>
    <name>ColouringPages</name>
    <message>
        <source>Cat</source>
        <translation>Gatto</translation>
    </message>
    <message>
        <source>Dog</source>
        <translation>Cane</translation>
    </message>
    <message>
        <source>Rabbit</source>
        <translation>Coniglio</translation>
    </message>
    <message>
        <source>Elephant</source>
        <translation>Elefante</translation>
    </message>
    <message>
        <source>Lion</source>
        <translation>Leone</translation>
    </message>
    <message>
        <source>Owl</source>
        <translation>Gufo</translation>
    </message>
    <message>
        <source>Duck</source>
        <translation>Anatra</translation>
    </message>
    <message>
        <source>Turtle</source>
        <translation>Tartaruga</translation>
    </message>
    <message>
        <source>Snail</source>
        <translation>Lumaca</translation>
    </message>
    <message>
        <source>Butterfly</source>
        <translation>Farfalla</translation>
    </message>
    <message>
        <source>Dinosaur</source>
        <translation>Dinosauro</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Automobile</translation>
    </message>
    <message>
        <source>Train</source>
        <translation>Treno</translation>
    </message>
    <message>
        <source>Sailing boat</source>
        <translation>Barca a vela</translation>
    </message>
    <message>
        <source>Aeroplane</source>
        <translation>Aereo</translation>
    </message>
    <message>
        <source>Tractor</source>
        <translation>Trattore</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Casa</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Castello</translation>
    </message>
    <message>
        <source>Flowers</source>
        <translation>Fiori</translation>
    </message>
    <message>
        <source>Fish bowl</source>
        <translation>Boccia dei pesci</translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation>Razzo</translation>
    </message>
    <message>
        <source>Mandala of 4</source>
        <translation>Mandala da 4</translation>
    </message>
    <message>
        <source>Mandala of 6</source>
        <translation>Mandala da 6</translation>
    </message>
    <message>
        <source>Mandala of 8</source>
        <translation>Mandala da 8</translation>
    </message>
    <message>
        <source>Mandala of 12</source>
        <translation>Mandala da 12</translation>
    </message>
    <message>
        <source>Mandala of 16</source>
        <translation>Mandala da 16</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>The image has been modified,<byte value="xd"/>save changes?</source>
        <translation>Il disegno è cambiato.<byte value="xd"/>Vuoi salvarlo?</translation>
    </message>
</context>
<context>
    <name>JournalWriter</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
    <message>
        <source>The file %1 cannot be locked.</source>
        <translation>Impossibile bloccare il file %1.</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <source>Cannot open &quot;%1&quot;:
%2</source>
        <translation>Impossibile aprire «%1»:
%2</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;:
%2</source>
        <translation>Impossibile salvare «%1»:
%2</translation>
    </message>
    <message>
        <source>Pictures (%1);;All files (*)</source>
        <translation>Immagini (%1);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Not enough memory for a picture of this size.</source>
        <translation>Memoria insufficiente per un’immagine così grande.</translation>
    </message>
    <message>
        <source>No picture format is known for the extension &quot;%1&quot;.</source>
        <translation>Nessun formato di immagine conosciuto per l’estensione «%1».</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp);;Jpeg (*.jpg);;Portable Network Graphics (*.png);;Pixmap (*.xpm)</source>
        <translation>Bitmap (*.bmp);;JPEG (*.jpg);;Immagine PNG (*.png);;Pixmap (*.xpm)</translation>
    </message>
    <message>
        <source>The picture is too large: %1 x %2 pixels (%3 megapixels). This computer opens pictures of up to %4 megapixels.</source>
        <translation>L’immagine è troppo grande: %1 x %2 pixel (%3 megapixel). Questo computer apre immagini fino a %4 megapixel.</translation>
    </message>
    <message>
        <source>The drawing script is too large to open.</source>
        <translation>Lo script del disegno è troppo grande per essere aperto.</translation>
    </message>
</context>
<context>
    <name>crayonix::AboutWindow</name>
    <message>
        <source>for %1 %2</source>
        <comment>operating system, 64-bit or 32-bit</comment>
        <translation>per %1 %2</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>versione %1</translation>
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
        <translation>Animazione GIF (*.gif)</translation>
    </message>
    <message>
        <source>WebP animation (*.webp)</source>
        <translation>Animazione WebP (*.webp)</translation>
    </message>
    <message>
        <source>Cannot save the animation %1: an animation is saved as .gif or .webp.</source>
        <translation>Impossibile salvare l’animazione %1: un’animazione si salva come .gif o .webp.</translation>
    </message>
    <message>
        <source>Saving the animation %1</source>
        <translation>Salvataggio dell’animazione %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Cannot save the animation %1: %2</source>
        <translation>Impossibile salvare l’animazione %1: %2</translation>
    </message>
</context>
<context>
    <name>crayonix::ColorDialog</name>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>I miei colori</translation>
    </message>
</context>
<context>
    <name>crayonix::DrawingOptions</name>
    <message>
        <source>Pen pressure sets the width</source>
        <translation>La pressione della penna decide lo spessore</translation>
    </message>
    <message>
        <source>A light touch of the pen draws a thin line</source>
        <translation>Un tocco leggero della penna disegna una linea sottile</translation>
    </message>
    <message>
        <source>Click to start, click again to stop</source>
        <translation>Clic per iniziare, di nuovo clic per smettere</translation>
    </message>
    <message>
        <source>For children who cannot hold a button down</source>
        <translation>Per i bambini che non riescono a tenere premuto un tasto</translation>
    </message>
    <message>
        <source>Draw with the keyboard</source>
        <translation>Disegnare con la tastiera</translation>
    </message>
    <message>
        <source>Arrow keys move the cross, Alt moves faster, Space puts the pen down and lifts it, Enter stamps or fills</source>
        <translation>Le frecce spostano la croce, Alt più veloce, Spazio appoggia e alza la penna, Invio timbra o riempie</translation>
    </message>
</context>
<context>
    <name>crayonix::FrameStrip</name>
    <message>
        <source>Frame %1</source>
        <translation>Fotogramma %1</translation>
    </message>
</context>
<context>
    <name>crayonix::GalleryDialog</name>
    <message>
        <source>My Drawings</source>
        <translation>I miei disegni</translation>
    </message>
    <message>
        <source>No drawings yet.
Draw something and press Save!</source>
        <translation>Ancora nessun disegno.
Disegna qualcosa e premi Salva!</translation>
    </message>
</context>
<context>
    <name>crayonix::GalleryFileDialogs</name>
    <message>
        <source>The drawings folder %1 cannot be written, so the drawing was not saved. It stays here; ask a grown-up for help.</source>
        <translation>Non è possibile scrivere nella cartella dei disegni %1, quindi il disegno non è stato salvato. Resta qui; chiedi aiuto a un adulto.</translation>
    </message>
</context>
<context>
    <name>crayonix::HoldToClosePanel</name>
    <message>
        <source>To close Crayonix, hold the button down for two seconds.</source>
        <translation>Per chiudere Crayonix, tieni premuto il pulsante per due secondi.</translation>
    </message>
    <message>
        <source>Hold to close</source>
        <translation>Tieni premuto per chiudere</translation>
    </message>
    <message>
        <source>Go on drawing</source>
        <translation>Continua a disegnare</translation>
    </message>
</context>
<context>
    <name>crayonix::MainWindow</name>
    <message>
        <source>More</source>
        <translation>Di più</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Di meno</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Disegna</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>Timbro</translation>
    </message>
    <message>
        <source>Multi color</source>
        <translation>Multicolore</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Specchio</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Su misura</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Grab color</source>
        <translation>Prendi colore</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Trasparenza</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Quanti</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Doppio</translation>
    </message>
    <message>
        <source>Show Lines</source>
        <translation>Mostra linee</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Five letters at most: the right column is narrow.</extracomment>
        <translation>File</translation>
    </message>
    <message>
        <source>Pen</source>
        <extracomment>Five letters at most: the right column is narrow.</extracomment>
        <translation>Penna</translation>
    </message>
    <message>
        <source>Noise</source>
        <extracomment>Five letters at most: the right column is narrow.</extracomment>
        <translation>Grana</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Five letters at most: the right column is narrow.</extracomment>
        <translation>Film</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Five letters at most: the right column is narrow.</extracomment>
        <translation>Info</translation>
    </message>
    <message>
        <source>Ways to draw</source>
        <translation>Modi di disegnare</translation>
    </message>
</context>
<context>
    <name>crayonix::PageGallery</name>
    <message>
        <source>New Page</source>
        <translation>Nuova pagina</translation>
    </message>
    <message>
        <source>No pages to colour in were found.</source>
        <translation>Nessuna pagina da colorare trovata.</translation>
    </message>
</context>
<context>
    <name>crayonix::PictureGallery</name>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Move &quot;%1&quot; to the trash?</source>
        <translation>Spostare «%1» nel cestino?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be moved to the trash:
%2</source>
        <translation>Non è stato possibile spostare «%1» nel cestino:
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
        <translation>Il tuo disegno è salvato.</translation>
    </message>
    <message>
        <source>You printed a moment ago. You can print again in %1.</source>
        <translation>Hai appena stampato. Potrai stampare di nuovo tra %1.</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Disegno</translation>
    </message>
    <message>
        <source>the printer reported an error</source>
        <translation>la stampante ha segnalato un errore</translation>
    </message>
    <message>
        <source>The picture could not be printed: %1.</source>
        <translation>Non è stato possibile stampare il disegno: %1.</translation>
    </message>
    <message>
        <source>Crayonix stays open here.</source>
        <translation>Crayonix resta aperto qui.</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Stampa in corso…</translation>
    </message>
</context>
<context>
    <name>crayonix::WindowRecovery</name>
    <message>
        <source>Crayonix was closed before your drawing was saved. Bring it back?</source>
        <translation>Crayonix si è chiuso prima che il tuo disegno fosse salvato. Vuoi recuperarlo?</translation>
    </message>
    <message>
        <source>Crayonix cannot keep a copy of your drawing to bring it back if it closes unexpectedly. Save your drawing to keep it safe.</source>
        <translation>Crayonix non riesce a tenere una copia del tuo disegno per recuperarlo se si chiude all’improvviso. Salva il tuo disegno per tenerlo al sicuro.</translation>
    </message>
    <message>
        <source>Only the first part of it could be read.</source>
        <translation>È stato possibile leggerne solo la prima parte.</translation>
    </message>
    <message>
        <source>Crayonix was closed before a drawing was saved, but the copy it kept cannot be read. Delete that copy?</source>
        <translation>Crayonix è stato chiuso prima che un disegno fosse salvato, ma la copia conservata non si può leggere. Eliminare quella copia?</translation>
    </message>
</context>
</TS>
