<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Drawing area</source>
        <translation>Tekenvlak</translation>
    </message>
    <message>
        <source>Pens</source>
        <translation>Pennen</translation>
    </message>
    <message>
        <source>Stamps</source>
        <translation>Stempels</translation>
    </message>
    <message>
        <source>Mirrors</source>
        <translation>Spiegels</translation>
    </message>
    <message>
        <source>Changes to the whole picture</source>
        <translation>Wijzigingen aan de hele tekening</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Playing the drawing</source>
        <translation>Tekening afspelen</translation>
    </message>
    <message>
        <source>Ways to draw</source>
        <translation>Manieren om te tekenen</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>Doek</translation>
    </message>
    <message>
        <source>Colors to choose from</source>
        <translation>Kleuren om te kiezen</translation>
    </message>
    <message>
        <source>Drawing color</source>
        <translation>Tekenkleur</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Achtergrondkleur</translation>
    </message>
    <message>
        <source>Multi color</source>
        <translation>Veelkleurig</translation>
    </message>
    <message>
        <source>Swap the colors</source>
        <translation>Kleuren wisselen</translation>
    </message>
    <message>
        <source>Pen width</source>
        <translation>Pendikte</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Trilling</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparantie</translation>
    </message>
    <message>
        <source>Mirror count</source>
        <translation>Aantal spiegelingen</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Beelden</translation>
    </message>
    <message>
        <source>Show or hide the frames</source>
        <translation>Beelden tonen of verbergen</translation>
    </message>
    <message>
        <source>Play position</source>
        <translation>Afspeelpositie</translation>
    </message>
    <message>
        <source>Stamp %1</source>
        <translation>Stempel %1</translation>
    </message>
    <message>
        <source>Mirror %1 with reflections</source>
        <translation>Spiegel %1 met spiegelbeelden</translation>
    </message>
    <message>
        <source>Mirror %1</source>
        <translation>Spiegel %1</translation>
    </message>
    <message>
        <source>Scroll sideways</source>
        <translation>Zijwaarts schuiven</translation>
    </message>
    <message>
        <source>Scroll up and down</source>
        <translation>Op en neer schuiven</translation>
    </message>
</context>
<context>
    <name>Actions</name>
    <message>
        <source>Normal Pen</source>
        <translation>Gewone pen</translation>
    </message>
    <message>
        <source>Clock Pen</source>
        <translation>Klokpen</translation>
    </message>
    <message>
        <source>Corner Pen</source>
        <translation>Hoekpen</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>Penseel</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Lijn</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechthoek</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ovaal</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Driehoek</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Clear with Color</source>
        <translation>Vullen met kleur</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alles wissen</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Naar links schuiven</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Naar rechts schuiven</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Omhoog schuiven</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Omlaag schuiven</translation>
    </message>
    <message>
        <source>Move to Center</source>
        <translation>Naar het midden</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Groter</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Kleiner</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Links en rechts omdraaien</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Boven en onder omdraaien</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Naar links draaien</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Naar rechts draaien</translation>
    </message>
    <message>
        <source>Invert Colors</source>
        <translation>Kleuren omkeren</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Add Frame</source>
        <translation>Beeld toevoegen</translation>
    </message>
    <message>
        <source>Rotate Left (2 degrees, 45 with Shift)</source>
        <translation>Naar links draaien (2 graden, 45 met Shift)</translation>
    </message>
    <message>
        <source>Rotate Right (2 degrees, 45 with Shift)</source>
        <translation>Naar rechts draaien (2 graden, 45 met Shift)</translation>
    </message>
    <message>
        <source>Save Animation</source>
        <translation>Animatie opslaan</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Geluid</translation>
    </message>
    <message>
        <source>New Page</source>
        <translation>Nieuwe pagina</translation>
    </message>
    <message>
        <source>New Page to Color In</source>
        <translation>Nieuwe kleurplaat</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Print the picture</source>
        <translation>De tekening afdrukken</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
</context>
<context>
    <name>AnimationExport</name>
    <message>
        <source>the canvas has no size</source>
        <translation>het tekenvel heeft geen grootte</translation>
    </message>
    <message>
        <source>not enough memory for the canvas</source>
        <translation>er is niet genoeg geheugen voor het tekenvel</translation>
    </message>
    <message>
        <source>a frame has the wrong size</source>
        <translation>een beeldje heeft de verkeerde grootte</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>er is niet genoeg geheugen</translation>
    </message>
    <message>
        <source>the animation has no frame</source>
        <translation>de animatie heeft geen beeldjes</translation>
    </message>
    <message>
        <source>a GIF picture is at most 65535 pixels wide and high</source>
        <translation>een GIF-afbeelding is hoogstens 65535 pixels breed en hoog</translation>
    </message>
    <message>
        <source>the colours could not be reduced</source>
        <translation>de kleuren konden niet worden verminderd</translation>
    </message>
    <message>
        <source>the WebP library does not match</source>
        <translation>de WebP-bibliotheek past niet</translation>
    </message>
    <message>
        <source>a WebP picture is at most %1 pixels wide and high</source>
        <translation>een WebP-afbeelding is hoogstens %1 pixels breed en hoog</translation>
    </message>
    <message>
        <source>a frame could not be encoded</source>
        <translation>een beeldje kon niet worden gecodeerd</translation>
    </message>
    <message>
        <source>the animation could not be encoded</source>
        <translation>de animatie kon niet worden gecodeerd</translation>
    </message>
    <message>
        <source>the animation could not be assembled</source>
        <translation>de animatie kon niet worden samengesteld</translation>
    </message>
    <message>
        <source>invalid WebP settings</source>
        <translation>ongeldige WebP-instellingen</translation>
    </message>
</context>
<context>
    <name>Classroom</name>
    <message>
        <source>The classroom settings %1 cannot be read; they are ignored.</source>
        <translation>De klasinstellingen %1 kunnen niet worden gelezen; ze worden genegeerd.</translation>
    </message>
    <message>
        <source>The classroom setting %1=%2 makes no sense; it is ignored.</source>
        <translation>De klasinstelling %1=%2 is onzinnig; ze wordt genegeerd.</translation>
    </message>
    <message>
        <source>The classroom setting %1 is unknown; it is ignored.</source>
        <translation>De klasinstelling %1 is onbekend; ze wordt genegeerd.</translation>
    </message>
</context>
<context>
    <name>ColouringPages</name>
    <message>
        <source>Cat</source>
        <translation>Kat</translation>
    </message>
    <message>
        <source>Dog</source>
        <translation>Hond</translation>
    </message>
    <message>
        <source>Rabbit</source>
        <translation>Konijn</translation>
    </message>
    <message>
        <source>Elephant</source>
        <translation>Olifant</translation>
    </message>
    <message>
        <source>Lion</source>
        <translation>Leeuw</translation>
    </message>
    <message>
        <source>Owl</source>
        <translation>Uil</translation>
    </message>
    <message>
        <source>Duck</source>
        <translation>Eend</translation>
    </message>
    <message>
        <source>Turtle</source>
        <translation>Schildpad</translation>
    </message>
    <message>
        <source>Snail</source>
        <translation>Slak</translation>
    </message>
    <message>
        <source>Butterfly</source>
        <translation>Vlinder</translation>
    </message>
    <message>
        <source>Dinosaur</source>
        <translation>Dinosaurus</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Train</source>
        <translation>Trein</translation>
    </message>
    <message>
        <source>Sailing boat</source>
        <translation>Zeilboot</translation>
    </message>
    <message>
        <source>Aeroplane</source>
        <translation>Vliegtuig</translation>
    </message>
    <message>
        <source>Tractor</source>
        <translation>Tractor</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Huis</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Kasteel</translation>
    </message>
    <message>
        <source>Flowers</source>
        <translation>Bloemen</translation>
    </message>
    <message>
        <source>Fish bowl</source>
        <translation>Vissenkom</translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation>Raket</translation>
    </message>
    <message>
        <source>Mandala of 4</source>
        <translation>Mandala van 4</translation>
    </message>
    <message>
        <source>Mandala of 6</source>
        <translation>Mandala van 6</translation>
    </message>
    <message>
        <source>Mandala of 8</source>
        <translation>Mandala van 8</translation>
    </message>
    <message>
        <source>Mandala of 12</source>
        <translation>Mandala van 12</translation>
    </message>
    <message>
        <source>Mandala of 16</source>
        <translation>Mandala van 16</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>The image has been modified,<byte value="xd"/>save changes?</source>
        <translation>De tekening is veranderd.<byte value="xd"/>Wil je hem opslaan?</translation>
    </message>
</context>
<context>
    <name>JournalWriter</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>De map %1 kan niet worden gemaakt.</translation>
    </message>
    <message>
        <source>The file %1 cannot be locked.</source>
        <translation>Het bestand %1 kan niet worden vergrendeld.</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <source>Cannot open &quot;%1&quot;:
%2</source>
        <translation>Kan „%1” niet openen:
%2</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;:
%2</source>
        <translation>Kan „%1” niet opslaan:
%2</translation>
    </message>
    <message>
        <source>Pictures (%1);;All files (*)</source>
        <translation>Afbeeldingen (%1);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Not enough memory for a picture of this size.</source>
        <translation>Er is niet genoeg geheugen voor zo’n grote afbeelding.</translation>
    </message>
    <message>
        <source>No picture format is known for the extension &quot;%1&quot;.</source>
        <translation>Voor de extensie „%1” is geen afbeeldingsformaat bekend.</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp);;Jpeg (*.jpg);;Portable Network Graphics (*.png);;Pixmap (*.xpm)</source>
        <translation>Bitmap (*.bmp);;JPEG (*.jpg);;PNG-afbeelding (*.png);;Pixmap (*.xpm)</translation>
    </message>
    <message>
        <source>The picture is too large: %1 x %2 pixels (%3 megapixels). This computer opens pictures of up to %4 megapixels.</source>
        <translation>De afbeelding is te groot: %1 x %2 pixels (%3 megapixel). Deze computer opent afbeeldingen tot %4 megapixel.</translation>
    </message>
    <message>
        <source>The drawing script is too large to open.</source>
        <translation>Het tekenscript is te groot om te openen.</translation>
    </message>
</context>
<context>
    <name>crayonix::AboutWindow</name>
    <message>
        <source>for %1 %2</source>
        <comment>operating system, 64-bit or 32-bit</comment>
        <translation>voor %1 %2</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>versie %1</translation>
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
        <translation>GIF-animatie (*.gif)</translation>
    </message>
    <message>
        <source>WebP animation (*.webp)</source>
        <translation>WebP-animatie (*.webp)</translation>
    </message>
    <message>
        <source>Cannot save the animation %1: an animation is saved as .gif or .webp.</source>
        <translation>Kan de animatie %1 niet opslaan: een animatie wordt opgeslagen als .gif of .webp.</translation>
    </message>
    <message>
        <source>Saving the animation %1</source>
        <translation>De animatie %1 wordt opgeslagen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Cannot save the animation %1: %2</source>
        <translation>Kan de animatie %1 niet opslaan: %2</translation>
    </message>
</context>
<context>
    <name>crayonix::ColorDialog</name>
    <message>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>Eigen kleuren</translation>
    </message>
</context>
<context>
    <name>crayonix::DrawingOptions</name>
    <message>
        <source>Pen pressure sets the width</source>
        <translation>Pendruk bepaalt de dikte</translation>
    </message>
    <message>
        <source>A light touch of the pen draws a thin line</source>
        <translation>Zacht aanraken met de pen tekent een dunne lijn</translation>
    </message>
    <message>
        <source>Click to start, click again to stop</source>
        <translation>Klik om te beginnen, nog eens klikken om te stoppen</translation>
    </message>
    <message>
        <source>For children who cannot hold a button down</source>
        <translation>Voor kinderen die geen knop ingedrukt kunnen houden</translation>
    </message>
    <message>
        <source>Draw with the keyboard</source>
        <translation>Tekenen met het toetsenbord</translation>
    </message>
    <message>
        <source>Arrow keys move the cross, Alt moves faster, Space puts the pen down and lifts it, Enter stamps or fills</source>
        <translation>Pijltjestoetsen verplaatsen het kruis, Alt sneller, Spatie zet de pen neer en tilt hem op, Enter stempelt of vult</translation>
    </message>
</context>
<context>
    <name>crayonix::FrameStrip</name>
    <message>
        <source>Frame %1</source>
        <translation>Beeld %1</translation>
    </message>
</context>
<context>
    <name>crayonix::GalleryDialog</name>
    <message>
        <source>My Drawings</source>
        <translation>Mijn tekeningen</translation>
    </message>
    <message>
        <source>No drawings yet.
Draw something and press Save!</source>
        <translation>Nog geen tekeningen.
Teken iets en druk op Opslaan!</translation>
    </message>
</context>
<context>
    <name>crayonix::GalleryFileDialogs</name>
    <message>
        <source>The drawings folder %1 cannot be written, so the drawing was not saved. It stays here; ask a grown-up for help.</source>
        <translation>In de tekeningenmap %1 kan niet worden geschreven, dus de tekening is niet opgeslagen. Hij blijft hier; vraag een volwassene om hulp.</translation>
    </message>
</context>
<context>
    <name>crayonix::HoldToClosePanel</name>
    <message>
        <source>To close Crayonix, hold the button down for two seconds.</source>
        <translation>Houd de knop twee seconden ingedrukt om Crayonix te sluiten.</translation>
    </message>
    <message>
        <source>Hold to close</source>
        <translation>Ingedrukt houden om te sluiten</translation>
    </message>
    <message>
        <source>Go on drawing</source>
        <translation>Verder tekenen</translation>
    </message>
</context>
<context>
    <name>crayonix::MainWindow</name>
    <message>
        <source>More</source>
        <translation>Meer</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Minder</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Tekenen</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>Stempel</translation>
    </message>
    <message>
        <source>Multi color</source>
        <translation>Veelkleurig</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spiegel</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Zelf kiezen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Grab color</source>
        <translation>Kleur pakken</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Doorzichtig</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Aantal</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Dubbel</translation>
    </message>
    <message>
        <source>Show Lines</source>
        <translation>Lijnen tonen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Five letters at most: the right column is narrow.</extracomment>
        <translation>Blad</translation>
    </message>
    <message>
        <source>Pen</source>
        <extracomment>Five letters at most: the right column is narrow.</extracomment>
        <translation>Pen</translation>
    </message>
    <message>
        <source>Noise</source>
        <extracomment>Five letters at most: the right column is narrow.</extracomment>
        <translation>Ruis</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Five letters at most: the right column is narrow.</extracomment>
        <translation>Film</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Five letters at most: the right column is narrow.</extracomment>
        <translation>Over</translation>
    </message>
    <message>
        <source>Ways to draw</source>
        <translation>Manieren om te tekenen</translation>
    </message>
</context>
<context>
    <name>crayonix::PageGallery</name>
    <message>
        <source>New Page</source>
        <translation>Nieuwe pagina</translation>
    </message>
    <message>
        <source>No pages to colour in were found.</source>
        <translation>Er zijn geen kleurplaten gevonden.</translation>
    </message>
</context>
<context>
    <name>crayonix::PictureGallery</name>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Move &quot;%1&quot; to the trash?</source>
        <translation>&quot;%1&quot; naar de prullenbak verplaatsen?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be moved to the trash:
%2</source>
        <translation>&quot;%1&quot; kon niet naar de prullenbak worden verplaatst:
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
        <translation>Je tekening is opgeslagen.</translation>
    </message>
    <message>
        <source>You printed a moment ago. You can print again in %1.</source>
        <translation>Je hebt net afgedrukt. Over %1 kun je weer afdrukken.</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Tekening</translation>
    </message>
    <message>
        <source>the printer reported an error</source>
        <translation>de printer meldde een fout</translation>
    </message>
    <message>
        <source>The picture could not be printed: %1.</source>
        <translation>De tekening kon niet worden afgedrukt: %1.</translation>
    </message>
    <message>
        <source>Crayonix stays open here.</source>
        <translation>Crayonix blijft hier open.</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Bezig met afdrukken…</translation>
    </message>
</context>
<context>
    <name>crayonix::WindowRecovery</name>
    <message>
        <source>Crayonix was closed before your drawing was saved. Bring it back?</source>
        <translation>Crayonix werd gesloten voordat je tekening was opgeslagen. Wil je hem terughalen?</translation>
    </message>
    <message>
        <source>Crayonix cannot keep a copy of your drawing to bring it back if it closes unexpectedly. Save your drawing to keep it safe.</source>
        <translation>Crayonix kan geen kopie van je tekening bewaren om hem terug te halen als het onverwacht sluit. Sla je tekening op om hem veilig te bewaren.</translation>
    </message>
    <message>
        <source>Only the first part of it could be read.</source>
        <translation>Alleen het eerste deel kon worden gelezen.</translation>
    </message>
    <message>
        <source>Crayonix was closed before a drawing was saved, but the copy it kept cannot be read. Delete that copy?</source>
        <translation>Crayonix werd gesloten voordat een tekening was opgeslagen, maar de bewaarde kopie kan niet worden gelezen. Die kopie verwijderen?</translation>
    </message>
</context>
</TS>
