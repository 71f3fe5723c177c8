<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Drawing area</source>
        <translation>Zeichenfläche</translation>
    </message>
    <message>
        <source>Pens</source>
        <translation>Stifte</translation>
    </message>
    <message>
        <source>Stamps</source>
        <translation>Stempel</translation>
    </message>
    <message>
        <source>Mirrors</source>
        <translation>Spiegel</translation>
    </message>
    <message>
        <source>Changes to the whole picture</source>
        <translation>Änderungen am ganzen Bild</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Playing the drawing</source>
        <translation>Zeichnung abspielen</translation>
    </message>
    <message>
        <source>Ways to draw</source>
        <translation>Arten zu zeichnen</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>Leinwand</translation>
    </message>
    <message>
        <source>Colors to choose from</source>
        <translation>Farben zur Auswahl</translation>
    </message>
    <message>
        <source>Drawing color</source>
        <translation>Zeichenfarbe</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Multi color</source>
        <translation>Bunt</translation>
    </message>
    <message>
        <source>Swap the colors</source>
        <translation>Farben tauschen</translation>
    </message>
    <message>
        <source>Pen width</source>
        <translation>Stiftbreite</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Zittern</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparenz</translation>
    </message>
    <message>
        <source>Mirror count</source>
        <translation>Anzahl der Spiegelungen</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Show or hide the frames</source>
        <translation>Bilder zeigen oder verbergen</translation>
    </message>
    <message>
        <source>Play position</source>
        <translation>Abspielposition</translation>
    </message>
    <message>
        <source>Stamp %1</source>
        <translation>Stempel %1</translation>
    </message>
    <message>
        <source>Mirror %1 with reflections</source>
        <translation>Spiegel %1 mit Spiegelbildern</translation>
    </message>
    <message>
        <source>Mirror %1</source>
        <translation>Spiegel %1</translation>
    </message>
    <message>
        <source>Scroll sideways</source>
        <translation>Seitwärts blättern</translation>
    </message>
    <message>
        <source>Scroll up and down</source>
        <translation>Auf und ab blättern</translation>
    </message>
</context>
<context>
    <name>Actions</name>
    <message>
        <source>Normal Pen</source>
        <translation>Normaler Stift</translation>
    </message>
    <message>
        <source>Clock Pen</source>
        <translation>Uhr-Stift</translation>
    </message>
    <message>
        <source>Corner Pen</source>
        <translation>Ecken-Stift</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>Pinsel</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Dreieck</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Clear with Color</source>
        <translation>Mit Farbe füllen</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Nach links schieben</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Nach rechts schieben</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben schieben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten schieben</translation>
    </message>
    <message>
        <source>Move to Center</source>
        <translation>In die Mitte schieben</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Links und rechts tauschen</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Oben und unten tauschen</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>Invert Colors</source>
        <translation>Farben umkehren</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Add Frame</source>
        <translation>Bild hinzufügen</translation>
    </message>
    <message>
        <source>Rotate Left (2 degrees, 45 with Shift)</source>
        <translation>Nach links drehen (2 Grad, mit Umschalt 45)</translation>
    </message>
    <message>
        <source>Rotate Right (2 degrees, 45 with Shift)</source>
        <translation>Nach rechts drehen (2 Grad, mit Umschalt 45)</translation>
    </message>
    <message>
        <source>Save Animation</source>
        <translation>Animation speichern</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>New Page</source>
        <translation>Neue Seite</translation>
    </message>
    <message>
        <source>New Page to Color In</source>
        <translation>Neue Seite zum Ausmalen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print the picture</source>
        <translation>Das Bild drucken</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>AnimationExport</name>
    <message>
        <source>the canvas has no size</source>
        <translation>die Zeichenfläche hat keine Größe</translation>
    </message>
    <message>
        <source>not enough memory for the canvas</source>
        <translation>für die Zeichenfläche reicht der Speicher nicht</translation>
    </message>
    <message>
        <source>a frame has the wrong size</source>
        <translation>ein Bild der Animation hat die falsche Größe</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>der Speicher reicht nicht</translation>
    </message>
    <message>
        <source>the animation has no frame</source>
        <translation>die Animation hat kein Bild</translation>
    </message>
    <message>
        <source>a GIF picture is at most 65535 pixels wide and high</source>
        <translation>ein GIF-Bild ist höchstens 65535 Pixel breit und hoch</translation>
    </message>
    <message>
        <source>the colours could not be reduced</source>
        <translation>die Farben ließen sich nicht verringern</translation>
    </message>
    <message>
        <source>the WebP library does not match</source>
        <translation>die WebP-Bibliothek passt nicht</translation>
    </message>
    <message>
        <source>a WebP picture is at most %1 pixels wide and high</source>
        <translation>ein WebP-Bild ist höchstens %1 Pixel breit und hoch</translation>
    </message>
    <message>
        <source>a frame could not be encoded</source>
        <translation>ein Bild der Animation ließ sich nicht umwandeln</translation>
    </message>
    <message>
        <source>the animation could not be encoded</source>
        <translation>die Animation ließ sich nicht umwandeln</translation>
    </message>
    <message>
        <source>the animation could not be assembled</source>
        <translation>die Animation ließ sich nicht zusammensetzen</translation>
    </message>
    <message>
        <source>invalid WebP settings</source>
        <translation>ungültige WebP-Einstellungen</translation>
    </message>
</context>
<context>
    <name>Classroom</name>
    <message>
        <source>The classroom settings %1 cannot be read; they are ignored.</source>
        <translation>Die Klassenraum-Einstellungen %1 können nicht gelesen werden; sie werden ignoriert.</translation>
    </message>
    <message>
        <source>The classroom setting %1=%2 makes no sense; it is ignored.</source>
        <translation>Die Klassenraum-Einstellung %1=%2 ergibt keinen Sinn; sie wird ignoriert.</translation>
    </message>
    <message>
        <source>The classroom setting %1 is unknown; it is ignored.</source>
        <translation>Die Klassenraum-Einstellung %1 ist unbekannt; sie wird ignoriert.</translation>
    </message>
</context>
<context>
    <name>ColouringPages</name>
    <message>
        <source>Cat</source>
        <translation>Katze</translation>
    </message>
    <message>
        <source>Dog</source>
        <translation>Hund</translation>
    </message>
    <message>
        <source>Rabbit</source>
        <translation>Hase</translation>
    </message>
    <message>
        <source>Elephant</source>
        <translation>Elefant</translation>
    </message>
    <message>
        <source>Lion</source>
        <translation>Löwe</translation>
    </message>
    <message>
        <source>Owl</source>
        <translation>Eule</translation>
    </message>
    <message>
        <source>Duck</source>
        <translation>Ente</translation>
    </message>
    <message>
        <source>Turtle</source>
        <translation>Schildkröte</translation>
    </message>
    <message>
        <source>Snail</source>
        <translation>Schnecke</translation>
    </message>
    <message>
        <source>Butterfly</source>
        <translation>Schmetterling</translation>
    </message>
    <message>
        <source>Dinosaur</source>
        <translation>Dinosaurier</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Train</source>
        <translation>Zug</translation>
    </message>
    <message>
        <source>Sailing boat</source>
        <translation>Segelboot</translation>
    </message>
    <message>
        <source>Aeroplane</source>
        <translation>Flugzeug</translation>
    </message>
    <message>
        <source>Tractor</source>
        <translation>Traktor</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Haus</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Burg</translation>
    </message>
    <message>
        <source>Flowers</source>
        <translation>Blumen</translation>
    </message>
    <message>
        <source>Fish bowl</source>
        <translation>Fischglas</translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation>Rakete</translation>
    </message>
    <message>
        <source>Mandala of 4</source>
        <translation>Mandala mit 4 Teilen</translation>
    </message>
    <message>
        <source>Mandala of 6</source>
        <translation>Mandala mit 6 Teilen</translation>
    </message>
    <message>
        <source>Mandala of 8</source>
        <translation>Mandala mit 8 Teilen</translation>
    </message>
    <message>
        <source>Mandala of 12</source>
        <translation>Mandala mit 12 Teilen</translation>
    </message>
    <message>
        <source>Mandala of 16</source>
        <translation>Mandala mit 16 Teilen</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>The image has been modified,<byte value="xd"/>save changes?</source>
        <translation>Das Bild wurde geändert.<byte value="xd"/>Möchtest du es speichern?</translation>
    </message>
</context>
<context>
    <name>JournalWriter</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Der Ordner %1 lässt sich nicht anlegen.</translation>
    </message>
    <message>
        <source>The file %1 cannot be locked.</source>
        <translation>Die Datei %1 lässt sich nicht sperren.</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <source>Cannot open &quot;%1&quot;:
%2</source>
        <translation>„%1“ lässt sich nicht öffnen:
%2</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;:
%2</source>
        <translation>„%1“ lässt sich nicht speichern:
%2</translation>
    </message>
    <message>
        <source>Pictures (%1);;All files (*)</source>
        <translation>Bilder (%1);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Not enough memory for a picture of this size.</source>
        <translation>Für ein so großes Bild reicht der Speicher nicht.</translation>
    </message>
    <message>
        <source>No picture format is known for the extension &quot;%1&quot;.</source>
        <translation>Für die Endung „%1“ ist kein Bildformat bekannt.</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp);;Jpeg (*.jpg);;Portable Network Graphics (*.png);;Pixmap (*.xpm)</source>
        <translation>Bitmap (*.bmp);;JPEG (*.jpg);;PNG-Bild (*.png);;Pixmap (*.xpm)</translation>
    </message>
    <message>
        <source>The picture is too large: %1 x %2 pixels (%3 megapixels). This computer opens pictures of up to %4 megapixels.</source>
        <translation>Das Bild ist zu groß: %1 x %2 Pixel (%3 Megapixel). Dieser Computer öffnet Bilder bis %4 Megapixel.</translation>
    </message>
    <message>
        <source>The drawing script is too large to open.</source>
        <translation>Das Zeichenskript ist zu groß zum Öffnen.</translation>
    </message>
</context>
<context>
    <name>crayonix::AboutWindow</name>
    <message>
        <source>for %1 %2</source>
        <comment>operating system, 64-bit or 32-bit</comment>
        <translation>für %1 %2</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>Version %1</translation>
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
        <translation>GIF-Animation (*.gif)</translation>
    </message>
    <message>
        <source>WebP animation (*.webp)</source>
        <translation>WebP-Animation (*.webp)</translation>
    </message>
    <message>
        <source>Cannot save the animation %1: an animation is saved as .gif or .webp.</source>
        <translation>Die Animation %1 lässt sich nicht speichern: Eine Animation wird als .gif oder .webp gespeichert.</translation>
    </message>
    <message>
        <source>Saving the animation %1</source>
        <translation>Die Animation %1 wird gespeichert</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cannot save the animation %1: %2</source>
        <translation>Die Animation %1 lässt sich nicht speichern: %2</translation>
    </message>
</context>
<context>
    <name>crayonix::ColorDialog</name>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>Eigene Farben</translation>
    </message>
</context>
<context>
    <name>crayonix::DrawingOptions</name>
    <message>
        <source>Pen pressure sets the width</source>
        <translation>Stiftdruck bestimmt die Breite</translation>
    </message>
    <message>
        <source>A light touch of the pen draws a thin line</source>
        <translation>Leichtes Aufsetzen des Stifts zeichnet eine dünne Linie</translation>
    </message>
    <message>
        <source>Click to start, click again to stop</source>
        <translation>Klicken zum Anfangen, nochmal klicken zum Aufhören</translation>
    </message>
    <message>
        <source>For children who cannot hold a button down</source>
        <translation>Für Kinder, die keine Taste gedrückt halten können</translation>
    </message>
    <message>
        <source>Draw with the keyboard</source>
        <translation>Mit der Tastatur zeichnen</translation>
    </message>
    <message>
        <source>Arrow keys move the cross, Alt moves faster, Space puts the pen down and lifts it, Enter stamps or fills</source>
        <translation>Pfeiltasten bewegen das Kreuz, mit Alt schneller, die Leertaste setzt den Stift auf und hebt ihn, Enter stempelt oder füllt</translation>
    </message>
</context>
<context>
    <name>crayonix::FrameStrip</name>
    <message>
        <source>Frame %1</source>
        <translation>Bild %1</translation>
    </message>
</context>
<context>
    <name>crayonix::GalleryDialog</name>
    <message>
        <source>My Drawings</source>
        <translation>Meine Bilder</translation>
    </message>
    <message>
        <source>No drawings yet.
Draw something and press Save!</source>
        <translation>Noch keine Bilder.
Mal etwas und drück auf Speichern!</translation>
    </message>
</context>
<context>
    <name>crayonix::GalleryFileDialogs</name>
    <message>
        <source>The drawings folder %1 cannot be written, so the drawing was not saved. It stays here; ask a grown-up for help.</source>
        <translation>In den Bilderordner %1 kann nicht geschrieben werden, deshalb wurde das Bild nicht gespeichert. Es bleibt hier; frag einen Erwachsenen um Hilfe.</translation>
    </message>
</context>
<context>
    <name>crayonix::HoldToClosePanel</name>
    <message>
        <source>To close Crayonix, hold the button down for two seconds.</source>
        <translation>Um Crayonix zu schließen, halte den Knopf zwei Sekunden lang gedrückt.</translation>
    </message>
    <message>
        <source>Hold to close</source>
        <translation>Zum Schließen gedrückt halten</translation>
    </message>
    <message>
        <source>Go on drawing</source>
        <translation>Weitermalen</translation>
    </message>
</context>
<context>
    <name>crayonix::MainWindow</name>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Weniger</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Malen</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>Stempel</translation>
    </message>
    <message>
        <source>Multi color</source>
        <translation>Bunt</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spiegel</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigener</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Grab color</source>
        <translation>Farbe aufnehmen</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Durchsichtig</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Doppelt</translation>
    </message>
    <message>
        <source>Show Lines</source>
        <translation>Linien zeigen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Five letters at most: the right column is narrow.</extracomment>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Pen</source>
        <extracomment>Five letters at most: the right column is narrow.</extracomment>
        <translation>Stift</translation>
    </message>
    <message>
        <source>Noise</source>
        <extracomment>Five letters at most: the right column is narrow.</extracomment>
        <translation>Korn</translation>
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
        <translation>Arten zu zeichnen</translation>
    </message>
</context>
<context>
    <name>crayonix::PageGallery</name>
    <message>
        <source>New Page</source>
        <translation>Neue Seite</translation>
    </message>
    <message>
        <source>No pages to colour in were found.</source>
        <translation>Keine Seiten zum Ausmalen gefunden.</translation>
    </message>
</context>
<context>
    <name>crayonix::PictureGallery</name>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Move &quot;%1&quot; to the trash?</source>
        <translation>„%1“ in den Papierkorb verschieben?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be moved to the trash:
%2</source>
        <translation>„%1“ konnte nicht in den Papierkorb verschoben werden:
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
        <translation>Dein Bild ist gespeichert.</translation>
    </message>
    <message>
        <source>You printed a moment ago. You can print again in %1.</source>
        <translation>Du hast gerade erst gedruckt. In %1 kannst du wieder drucken.</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>the printer reported an error</source>
        <translation>der Drucker hat einen Fehler gemeldet</translation>
    </message>
    <message>
        <source>The picture could not be printed: %1.</source>
        <translation>Das Bild konnte nicht gedruckt werden: %1.</translation>
    </message>
    <message>
        <source>Crayonix stays open here.</source>
        <translation>Crayonix bleibt hier geöffnet.</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Wird gedruckt…</translation>
    </message>
</context>
<context>
    <name>crayonix::WindowRecovery</name>
    <message>
        <source>Crayonix was closed before your drawing was saved. Bring it back?</source>
        <translation>Crayonix wurde geschlossen, bevor dein Bild gespeichert war. Soll es zurückkommen?</translation>
    </message>
    <message>
        <source>Crayonix cannot keep a copy of your drawing to bring it back if it closes unexpectedly. Save your drawing to keep it safe.</source>
        <translation>Crayonix kann keine Kopie deines Bildes aufheben, um es zurückzuholen, falls es unerwartet geschlossen wird. Speichere dein Bild, damit es sicher ist.</translation>
    </message>
    <message>
        <source>Only the first part of it could be read.</source>
        <translation>Nur der erste Teil davon konnte gelesen werden.</translation>
    </message>
    <message>
        <source>Crayonix was closed before a drawing was saved, but the copy it kept cannot be read. Delete that copy?</source>
        <translation>Crayonix wurde geschlossen, bevor ein Bild gespeichert war, aber die aufgehobene Kopie kann nicht gelesen werden. Soll diese Kopie gelöscht werden?</translation>
    </message>
</context>
</TS>
