<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Drawing area</source>
        <translation>Zone de dessin</translation>
    </message>
    <message>
        <source>Pens</source>
        <translation>Stylos</translation>
    </message>
    <message>
        <source>Stamps</source>
        <translation>Tampons</translation>
    </message>
    <message>
        <source>Mirrors</source>
        <translation>Miroirs</translation>
    </message>
    <message>
        <source>Changes to the whole picture</source>
        <translation>Changements de toute l&apos;image</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Playing the drawing</source>
        <translation>Rejouer le dessin</translation>
    </message>
    <message>
        <source>Ways to draw</source>
        <translation>Façons de dessiner</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>Toile</translation>
    </message>
    <message>
        <source>Colors to choose from</source>
        <translation>Couleurs à choisir</translation>
    </message>
    <message>
        <source>Drawing color</source>
        <translation>Couleur de dessin</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>Multi color</source>
        <translation>Multicolore</translation>
    </message>
    <message>
        <source>Swap the colors</source>
        <translation>Échanger les couleurs</translation>
    </message>
    <message>
        <source>Pen width</source>
        <translation>Épaisseur du stylo</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Tremblement</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparence</translation>
    </message>
    <message>
        <source>Mirror count</source>
        <translation>Nombre de miroirs</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Show or hide the frames</source>
        <translation>Afficher ou masquer les images</translation>
    </message>
    <message>
        <source>Play position</source>
        <translation>Position de lecture</translation>
    </message>
    <message>
        <source>Stamp %1</source>
        <translation>Tampon %1</translation>
    </message>
    <message>
        <source>Mirror %1 with reflections</source>
        <translation>Miroir %1 avec reflets</translation>
    </message>
    <message>
        <source>Mirror %1</source>
        <translation>Miroir %1</translation>
    </message>
    <message>
        <source>Scroll sideways</source>
        <translation>Défiler de côté</translation>
    </message>
    <message>
        <source>Scroll up and down</source>
        <translation>Défiler de haut en bas</translation>
    </message>
</context>
<context>
    <name>Actions</name>
    <message>
        <source>Normal Pen</source>
        <translation>Crayon normal</translation>
    </message>
    <message>
        <source>Clock Pen</source>
        <translation>Crayon horloge</translation>
    </message>
    <message>
        <source>Corner Pen</source>
        <translation>Crayon à coins</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>Pinceau</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refaire</translation>
    </message>
    <message>
        <source>Clear with Color</source>
        <translation>Remplir de couleur</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Vers la gauche</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Vers la droite</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Vers le haut</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Vers le bas</translation>
    </message>
    <message>
        <source>Move to Center</source>
        <translation>Au milieu</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Rapetisser</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Retourner gauche-droite</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Retourner haut-bas</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Tourner à gauche</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Tourner à droite</translation>
    </message>
    <message>
        <source>Invert Colors</source>
        <translation>Inverser les couleurs</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Rejouer</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Add Frame</source>
        <translation>Ajouter une image</translation>
    </message>
    <message>
        <source>Rotate Left (2 degrees, 45 with Shift)</source>
        <translation>Tourner à gauche (2 degrés, 45 avec Maj)</translation>
    </message>
    <message>
        <source>Rotate Right (2 degrees, 45 with Shift)</source>
        <translation>Tourner à droite (2 degrés, 45 avec Maj)</translation>
    </message>
    <message>
        <source>Save Animation</source>
        <translation>Enregistrer l’animation</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>New Page</source>
        <translation>Nouvelle page</translation>
    </message>
    <message>
        <source>New Page to Color In</source>
        <translation>Nouvelle page à colorier</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Print the picture</source>
        <translation>Imprimer le dessin</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>AnimationExport</name>
    <message>
        <source>the canvas has no size</source>
        <translation>la feuille de dessin n’a pas de taille</translation>
    </message>
    <message>
        <source>not enough memory for the canvas</source>
        <translation>pas assez de mémoire pour la feuille de dessin</translation>
    </message>
    <message>
        <source>a frame has the wrong size</source>
        <translation>une image de l’animation n’a pas la bonne taille</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>pas assez de mémoire</translation>
    </message>
    <message>
        <source>the animation has no frame</source>
        <translation>l’animation n’a aucune image</translation>
    </message>
    <message>
        <source>a GIF picture is at most 65535 pixels wide and high</source>
        <translation>une image GIF fait au plus 65535 pixels de large et de haut</translation>
    </message>
    <message>
        <source>the colours could not be reduced</source>
        <translation>impossible de réduire le nombre de couleurs</translation>
    </message>
    <message>
        <source>the WebP library does not match</source>
        <translation>la bibliothèque WebP ne correspond pas</translation>
    </message>
    <message>
        <source>a WebP picture is at most %1 pixels wide and high</source>
        <translation>une image WebP fait au plus %1 pixels de large et de haut</translation>
    </message>
    <message>
        <source>a frame could not be encoded</source>
        <translation>une image de l’animation n’a pas pu être encodée</translation>
    </message>
    <message>
        <source>the animation could not be encoded</source>
        <translation>l’animation n’a pas pu être encodée</translation>
    </message>
    <message>
        <source>the animation could not be assembled</source>
        <translation>l’animation n’a pas pu être assemblée</translation>
    </message>
    <message>
        <source>invalid WebP settings</source>
        <translation>réglages WebP non valables</translation>
    </message>
</context>
<context>
    <name>Classroom</name>
    <message>
        <source>The classroom settings %1 cannot be read; they are ignored.</source>
        <translation>Les réglages de classe %1 ne peuvent pas être lus ; ils sont ignorés.</translation>
    </message>
    <message>
        <source>The classroom setting %1=%2 makes no sense; it is ignored.</source>
        <translation>Le réglage de classe %1=%2 n&apos;a pas de sens ; il est ignoré.</translation>
    </message>
    <message>
        <source>The classroom setting %1 is unknown; it is ignored.</source>
        <translation>Le réglage de classe %1 est inconnu ; il est ignoré.</translation>
    </message>
</context>
<context>
    <name>ColouringPages</name>
    <message>
        <source>Cat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Dog</source>
        <translation>Chien</translation>
    </message>
    <message>
        <source>Rabbit</source>
        <translation>Lapin</translation>
    </message>
    <message>
        <source>Elephant</source>
        <translation>Éléphant</translation>
    </message>
    <message>
        <source>Lion</source>
        <translation>Lion</translation>
    </message>
    <message>
        <source>Owl</source>
        <translation>Hibou</translation>
    </message>
    <message>
        <source>Duck</source>
        <translation>Canard</translation>
    </message>
    <message>
        <source>Turtle</source>
        <translation>Tortue</translation>
    </message>
    <message>
        <source>Snail</source>
        <translation>Escargot</translation>
    </message>
    <message>
        <source>Butterfly</source>
        <translation>Papillon</translation>
    </message>
    <message>
        <source>Dinosaur</source>
        <translation>Dinosaure</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Voiture</translation>
    </message>
    <message>
        <source>Train</source>
        <translation>Train</translation>
    </message>
    <message>
        <source>Sailing boat</source>
        <translation>Voilier</translation>
    </message>
    <message>
        <source>Aeroplane</source>
        <translation>Avion</translation>
    </message>
    <message>
        <source>Tractor</source>
        <translation>Tracteur</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Maison</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Château</translation>
    </message>
    <message>
        <source>Flowers</source>
        <translation>Fleurs</translation>
    </message>
    <message>
        <source>Fish bowl</source>
        <translation>Bocal à poissons</translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation>Fusée</translation>
    </message>
    <message>
        <source>Mandala of 4</source>
        <translation>Mandala à 4 parts</translation>
    </message>
    <message>
        <source>Mandala of 6</source>
        <translation>Mandala à 6 parts</translation>
    </message>
    <message>
        <source>Mandala of 8</source>
        <translation>Mandala à 8 parts</translation>
    </message>
    <message>
        <source>Mandala of 12</source>
        <translation>Mandala à 12 parts</translation>
    </message>
    <message>
        <source>Mandala of 16</source>
        <translation>Mandala à 16 parts</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>The image has been modified,<byte value="xd"/>save changes?</source>
        <translation>Le dessin a changé.<byte value="xd"/>Veux-tu l’enregistrer ?</translation>
    </message>
</context>
<context>
    <name>JournalWriter</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
    <message>
        <source>The file %1 cannot be locked.</source>
        <translation>Impossible de verrouiller le fichier %1.</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <source>Cannot open &quot;%1&quot;:
%2</source>
        <translation>Impossible d’ouvrir « %1 » :
%2</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;:
%2</source>
        <translation>Impossible d’enregistrer « %1 » :
%2</translation>
    </message>
    <message>
        <source>Pictures (%1);;All files (*)</source>
        <translation>Images (%1);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Not enough memory for a picture of this size.</source>
        <translation>Pas assez de mémoire pour une image aussi grande.</translation>
    </message>
    <message>
        <source>No picture format is known for the extension &quot;%1&quot;.</source>
        <translation>Aucun format d’image n’est connu pour l’extension « %1 ».</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp);;Jpeg (*.jpg);;Portable Network Graphics (*.png);;Pixmap (*.xpm)</source>
        <translation>Bitmap (*.bmp);;JPEG (*.jpg);;Image PNG (*.png);;Pixmap (*.xpm)</translation>
    </message>
    <message>
        <source>The picture is too large: %1 x %2 pixels (%3 megapixels). This computer opens pictures of up to %4 megapixels.</source>
        <translation>L’image est trop grande : %1 x %2 pixels (%3 mégapixels). Cet ordinateur ouvre les images jusqu’à %4 mégapixels.</translation>
    </message>
    <message>
        <source>The drawing script is too large to open.</source>
        <translation>Le script de dessin est trop volumineux pour être ouvert.</translation>
    </message>
</context>
<context>
    <name>crayonix::AboutWindow</name>
    <message>
        <source>for %1 %2</source>
        <comment>operating system, 64-bit or 32-bit</comment>
        <translation>pour %1 %2</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>version %1</translation>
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
        <translation>Animation GIF (*.gif)</translation>
    </message>
    <message>
        <source>WebP animation (*.webp)</source>
        <translation>Animation WebP (*.webp)</translation>
    </message>
    <message>
        <source>Cannot save the animation %1: an animation is saved as .gif or .webp.</source>
        <translation>Impossible d’enregistrer l’animation %1 : une animation s’enregistre en .gif ou en .webp.</translation>
    </message>
    <message>
        <source>Saving the animation %1</source>
        <translation>Enregistrement de l’animation %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cannot save the animation %1: %2</source>
        <translation>Impossible d’enregistrer l’animation %1 : %2</translation>
    </message>
</context>
<context>
    <name>crayonix::ColorDialog</name>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>Mes couleurs</translation>
    </message>
</context>
<context>
    <name>crayonix::DrawingOptions</name>
    <message>
        <source>Pen pressure sets the width</source>
        <translation>La pression du stylet règle l&apos;épaisseur</translation>
    </message>
    <message>
        <source>A light touch of the pen draws a thin line</source>
        <translation>Un léger contact du stylet trace un trait fin</translation>
    </message>
    <message>
        <source>Click to start, click again to stop</source>
        <translation>Cliquer pour commencer, recliquer pour arrêter</translation>
    </message>
    <message>
        <source>For children who cannot hold a button down</source>
        <translation>Pour les enfants qui ne peuvent pas garder un bouton enfoncé</translation>
    </message>
    <message>
        <source>Draw with the keyboard</source>
        <translation>Dessiner avec le clavier</translation>
    </message>
    <message>
        <source>Arrow keys move the cross, Alt moves faster, Space puts the pen down and lifts it, Enter stamps or fills</source>
        <translation>Les flèches déplacent la croix, Alt va plus vite, Espace pose et lève le stylo, Entrée tamponne ou remplit</translation>
    </message>
</context>
<context>
    <name>crayonix::FrameStrip</name>
    <message>
        <source>Frame %1</source>
        <translation>Image %1</translation>
    </message>
</context>
<context>
    <name>crayonix::GalleryDialog</name>
    <message>
        <source>My Drawings</source>
        <translation>Mes dessins</translation>
    </message>
    <message>
        <source>No drawings yet.
Draw something and press Save!</source>
        <translation>Pas encore de dessins.
Dessine quelque chose et appuie sur Enregistrer !</translation>
    </message>
</context>
<context>
    <name>crayonix::GalleryFileDialogs</name>
    <message>
        <source>The drawings folder %1 cannot be written, so the drawing was not saved. It stays here; ask a grown-up for help.</source>
        <translation>Impossible d&apos;écrire dans le dossier des dessins %1 : le dessin n&apos;a pas été enregistré. Il reste ici ; demande de l&apos;aide à un adulte.</translation>
    </message>
</context>
<context>
    <name>crayonix::HoldToClosePanel</name>
    <message>
        <source>To close Crayonix, hold the button down for two seconds.</source>
        <translation>Pour fermer Crayonix, garde le bouton enfoncé pendant deux secondes.</translation>
    </message>
    <message>
        <source>Hold to close</source>
        <translation>Maintenir pour fermer</translation>
    </message>
    <message>
        <source>Go on drawing</source>
        <translation>Continuer à dessiner</translation>
    </message>
</context>
<context>
    <name>crayonix::MainWindow</name>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Moins</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Dessin</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>Tampon</translation>
    </message>
    <message>
        <source>Multi color</source>
        <translation>Multicolore</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Miroir</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Sur mesure</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Grab color</source>
        <translation>Prendre la couleur</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparence</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Double</translation>
    </message>
    <message>
        <source>Show Lines</source>
        <translation>Voir les lignes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Five letters at most: the right column is narrow.</extracomment>
        <translation>Page</translation>
    </message>
    <message>
        <source>Pen</source>
        <extracomment>Five letters at most: the right column is narrow.</extracomment>
        <translation>Trait</translation>
    </message>
    <message>
        <source>Noise</source>
        <extracomment>Five letters at most: the right column is narrow.</extracomment>
        <translation>Grain</translation>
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
        <translation>Façons de dessiner</translation>
    </message>
</context>
<context>
    <name>crayonix::PageGallery</name>
    <message>
        <source>New Page</source>
        <translation>Nouvelle page</translation>
    </message>
    <message>
        <source>No pages to colour in were found.</source>
        <translation>Aucune page à colorier n’a été trouvée.</translation>
    </message>
</context>
<context>
    <name>crayonix::PictureGallery</name>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Move &quot;%1&quot; to the trash?</source>
        <translation>Mettre « %1 » à la corbeille ?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be moved to the trash:
%2</source>
        <translation>« %1 » n&apos;a pas pu être mis à la corbeille :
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
        <translation>Ton dessin est enregistré.</translation>
    </message>
    <message>
        <source>You printed a moment ago. You can print again in %1.</source>
        <translation>Tu viens d&apos;imprimer. Tu pourras imprimer à nouveau dans %1.</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Dessin</translation>
    </message>
    <message>
        <source>the printer reported an error</source>
        <translation>l&apos;imprimante a signalé une erreur</translation>
    </message>
    <message>
        <source>The picture could not be printed: %1.</source>
        <translation>Le dessin n&apos;a pas pu être imprimé : %1.</translation>
    </message>
    <message>
        <source>Crayonix stays open here.</source>
        <translation>Crayonix reste ouvert ici.</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Impression…</translation>
    </message>
</context>
<context>
    <name>crayonix::WindowRecovery</name>
    <message>
        <source>Crayonix was closed before your drawing was saved. Bring it back?</source>
        <translation>Crayonix s’est fermé avant que ton dessin soit enregistré. Veux-tu le récupérer ?</translation>
    </message>
    <message>
        <source>Crayonix cannot keep a copy of your drawing to bring it back if it closes unexpectedly. Save your drawing to keep it safe.</source>
        <translation>Crayonix ne peut pas garder une copie de ton dessin pour le récupérer s’il se ferme sans prévenir. Enregistre ton dessin pour le garder à l’abri.</translation>
    </message>
    <message>
        <source>Only the first part of it could be read.</source>
        <translation>Seule la première partie a pu être lue.</translation>
    </message>
    <message>
        <source>Crayonix was closed before a drawing was saved, but the copy it kept cannot be read. Delete that copy?</source>
        <translation>Crayonix a été fermé avant qu&apos;un dessin soit enregistré, mais la copie gardée ne peut pas être lue. Supprimer cette copie ?</translation>
    </message>
</context>
</TS>
