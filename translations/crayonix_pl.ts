<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Drawing area</source>
        <translation>Obszar rysowania</translation>
    </message>
    <message>
        <source>Pens</source>
        <translation>Pióra</translation>
    </message>
    <message>
        <source>Stamps</source>
        <translation>Stemple</translation>
    </message>
    <message>
        <source>Mirrors</source>
        <translation>Lustra</translation>
    </message>
    <message>
        <source>Changes to the whole picture</source>
        <translation>Zmiany całego obrazka</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Pliki</translation>
    </message>
    <message>
        <source>Playing the drawing</source>
        <translation>Odtwarzanie rysunku</translation>
    </message>
    <message>
        <source>Ways to draw</source>
        <translation>Sposoby rysowania</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>Płótno</translation>
    </message>
    <message>
        <source>Colors to choose from</source>
        <translation>Kolory do wyboru</translation>
    </message>
    <message>
        <source>Drawing color</source>
        <translation>Kolor rysowania</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Kolor tła</translation>
    </message>
    <message>
        <source>Multi color</source>
        <translation>Wielokolorowy</translation>
    </message>
    <message>
        <source>Swap the colors</source>
        <translation>Zamień kolory</translation>
    </message>
    <message>
        <source>Pen width</source>
        <translation>Grubość pióra</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Drżenie</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Przezroczystość</translation>
    </message>
    <message>
        <source>Mirror count</source>
        <translation>Liczba odbić</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Klatki</translation>
    </message>
    <message>
        <source>Show or hide the frames</source>
        <translation>Pokaż lub ukryj klatki</translation>
    </message>
    <message>
        <source>Play position</source>
        <translation>Pozycja odtwarzania</translation>
    </message>
    <message>
        <source>Stamp %1</source>
        <translation>Stempel %1</translation>
    </message>
    <message>
        <source>Mirror %1 with reflections</source>
        <translation>Lustro %1 z odbiciami</translation>
    </message>
    <message>
        <source>Mirror %1</source>
        <translation>Lustro %1</translation>
    </message>
    <message>
        <source>Scroll sideways</source>
        <translation>Przewiń w bok</translation>
    </message>
    <message>
        <source>Scroll up and down</source>
        <translation>Przewiń w górę i w dół</translation>
    </message>
</context>
<context>
    <name>Actions</name>
    <message>
        <source>Normal Pen</source>
        <translation>Zwykły pisak</translation>
    </message>
    <message>
        <source>Clock Pen</source>
        <translation>Pisak zegar</translation>
    </message>
    <message>
        <source>Corner Pen</source>
        <translation>Pisak narożnik</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>Pędzel</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipsa</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Trójkąt</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Clear with Color</source>
        <translation>Wypełnij kolorem</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Wyczyść wszystko</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Przesuń w lewo</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Przesuń w prawo</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Przesuń w górę</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Przesuń w dół</translation>
    </message>
    <message>
        <source>Move to Center</source>
        <translation>Przesuń na środek</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Odwróć w poziomie</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Odwróć w pionie</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Obróć w lewo</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Obróć w prawo</translation>
    </message>
    <message>
        <source>Invert Colors</source>
        <translation>Odwróć kolory</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Add Frame</source>
        <translation>Dodaj klatkę</translation>
    </message>
    <message>
        <source>Rotate Left (2 degrees, 45 with Shift)</source>
        <translation>Obróć w lewo (2 stopnie, 45 z Shift)</translation>
    </message>
    <message>
        <source>Rotate Right (2 degrees, 45 with Shift)</source>
        <translation>Obróć w prawo (2 stopnie, 45 z Shift)</translation>
    </message>
    <message>
        <source>Save Animation</source>
        <translation>Zapisz animację</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>New Page</source>
        <translation>Nowa strona</translation>
    </message>
    <message>
        <source>New Page to Color In</source>
        <translation>Nowa kolorowanka</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Print the picture</source>
        <translation>Wydrukuj obrazek</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
</context>
<context>
    <name>AnimationExport</name>
    <message>
        <source>the canvas has no size</source>
        <translation>płótno nie ma rozmiaru</translation>
    </message>
    <message>
        <source>not enough memory for the canvas</source>
        <translation>za mało pamięci na płótno</translation>
    </message>
    <message>
        <source>a frame has the wrong size</source>
        <translation>klatka ma zły rozmiar</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>za mało pamięci</translation>
    </message>
    <message>
        <source>the animation has no frame</source>
        <translation>animacja nie ma klatek</translation>
    </message>
    <message>
        <source>a GIF picture is at most 65535 pixels wide and high</source>
        <translation>obraz GIF może mieć najwyżej 65535 pikseli szerokości i wysokości</translation>
    </message>
    <message>
        <source>the colours could not be reduced</source>
        <translation>nie udało się zmniejszyć liczby kolorów</translation>
    </message>
    <message>
        <source>the WebP library does not match</source>
        <translation>biblioteka WebP nie pasuje</translation>
    </message>
    <message>
        <source>a WebP picture is at most %1 pixels wide and high</source>
        <translation>obraz WebP może mieć najwyżej %1 pikseli szerokości i wysokości</translation>
    </message>
    <message>
        <source>a frame could not be encoded</source>
        <translation>nie udało się zakodować klatki</translation>
    </message>
    <message>
        <source>the animation could not be encoded</source>
        <translation>nie udało się zakodować animacji</translation>
    </message>
    <message>
        <source>the animation could not be assembled</source>
        <translation>nie udało się złożyć animacji</translation>
    </message>
    <message>
        <source>invalid WebP settings</source>
        <translation>nieprawidłowe ustawienia WebP</translation>
    </message>
</context>
<context>
    <name>Classroom</name>
    <message>
        <source>The classroom settings %1 cannot be read; they are ignored.</source>
        <translation>Nie można odczytać ustawień klasy %1; zostają pominięte.</translation>
    </message>
    <message>
        <source>The classroom setting %1=%2 makes no sense; it is ignored.</source>
        <translation>Ustawienie klasy %1=%2 nie ma sensu; zostaje pominięte.</translation>
    </message>
    <message>
        <source>The classroom setting %1 is unknown; it is ignored.</source>
        <translation>Ustawienie klasy %1 jest nieznane; zostaje pominięte.</translation>
    </message>
</context>
<context>
    <name>ColouringPages</name>
    <message>
        <source>Cat</source>
        <translation>Kot</translation>
    </message>
    <message>
        <source>Dog</source>
        <translation>Pies</translation>
    </message>
    <message>
        <source>Rabbit</source>
        <translation>Królik</translation>
    </message>
    <message>
        <source>Elephant</source>
        <translation>Słoń</translation>
    </message>
    <message>
        <source>Lion</source>
        <translation>Lew</translation>
    </message>
    <message>
        <source>Owl</source>
        <translation>Sowa</translation>
    </message>
    <message>
        <source>Duck</source>
        <translation>Kaczka</translation>
    </message>
    <message>
        <source>Turtle</source>
        <translation>Żółw</translation>
    </message>
    <message>
        <source>Snail</source>
        <translation>Ślimak</translation>
    </message>
    <message>
        <source>Butterfly</source>
        <translation>Motyl</translation>
    </message>
    <message>
        <source>Dinosaur</source>
        <translation>Dinozaur</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Samochód</translation>
    </message>
    <message>
        <source>Train</source>
        <translation>Pociąg</translation>
    </message>
    <message>
        <source>Sailing boat</source>
        <translation>Żaglówka</translation>
    </message>
    <message>
        <source>Aeroplane</source>
        <translation>Samolot</translation>
    </message>
    <message>
        <source>Tractor</source>
        <translation>Traktor</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Dom</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Zamek</translation>
    </message>
    <message>
        <source>Flowers</source>
        <translation>Kwiaty</translation>
    </message>
    <message>
        <source>Fish bowl</source>
        <translation>Akwarium</translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation>Rakieta</translation>
    </message>
    <message>
        <source>Mandala of 4</source>
        <translation>Mandala z 4 części</translation>
    </message>
    <message>
        <source>Mandala of 6</source>
        <translation>Mandala z 6 części</translation>
    </message>
    <message>
        <source>Mandala of 8</source>
        <translation>Mandala z 8 części</translation>
    </message>
    <message>
        <source>Mandala of 12</source>
        <translation>Mandala z 12 części</translation>
    </message>
    <message>
        <source>Mandala of 16</source>
        <translation>Mandala z 16 części</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>The image has been modified,<byte value="xd"/>save changes?</source>
        <translation>Rysunek się zmienił.<byte value="xd"/>Czy chcesz go zapisać?</translation>
    </message>
</context>
<context>
    <name>JournalWriter</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Nie można utworzyć folderu %1.</translation>
    </message>
    <message>
        <source>The file %1 cannot be locked.</source>
        <translation>Nie można zablokować pliku %1.</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <source>Cannot open &quot;%1&quot;:
%2</source>
        <translation>Nie można otworzyć „%1”:
%2</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;:
%2</source>
        <translation>Nie można zapisać „%1”:
%2</translation>
    </message>
    <message>
        <source>Pictures (%1);;All files (*)</source>
        <translation>Obrazy (%1);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Not enough memory for a picture of this size.</source>
        <translation>Za mało pamięci na tak duży obraz.</translation>
    </message>
    <message>
        <source>No picture format is known for the extension &quot;%1&quot;.</source>
        <translation>Nie znam formatu obrazu dla rozszerzenia „%1”.</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp);;Jpeg (*.jpg);;Portable Network Graphics (*.png);;Pixmap (*.xpm)</source>
        <translation>Bitmapa (*.bmp);;JPEG (*.jpg);;Obraz PNG (*.png);;Pixmap (*.xpm)</translation>
    </message>
    <message>
        <source>The picture is too large: %1 x %2 pixels (%3 megapixels). This computer opens pictures of up to %4 megapixels.</source>
        <translation>Obraz jest za duży: %1 x %2 pikseli (%3 megapikseli). Ten komputer otwiera obrazy do %4 megapikseli.</translation>
    </message>
    <message>
        <source>The drawing script is too large to open.</source>
        <translation>Skrypt rysunku jest zbyt duży, aby go otworzyć.</translation>
    </message>
</context>
<context>
    <name>crayonix::AboutWindow</name>
    <message>
        <source>for %1 %2</source>
        <comment>operating system, 64-bit or 32-bit</comment>
        <translation>dla %1 %2</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>wersja %1</translation>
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
        <translation>Animacja GIF (*.gif)</translation>
    </message>
    <message>
        <source>WebP animation (*.webp)</source>
        <translation>Animacja WebP (*.webp)</translation>
    </message>
    <message>
        <source>Cannot save the animation %1: an animation is saved as .gif or .webp.</source>
        <translation>Nie można zapisać animacji %1: animację zapisuje się jako .gif lub .webp.</translation>
    </message>
    <message>
        <source>Saving the animation %1</source>
        <translation>Zapisywanie animacji %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Cannot save the animation %1: %2</source>
        <translation>Nie można zapisać animacji %1: %2</translation>
    </message>
</context>
<context>
    <name>crayonix::ColorDialog</name>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>Moje kolory</translation>
    </message>
</context>
<context>
    <name>crayonix::DrawingOptions</name>
    <message>
        <source>Pen pressure sets the width</source>
        <translation>Nacisk pióra ustala grubość</translation>
    </message>
    <message>
        <source>A light touch of the pen draws a thin line</source>
        <translation>Lekkie dotknięcie pióra rysuje cienką linię</translation>
    </message>
    <message>
        <source>Click to start, click again to stop</source>
        <translation>Kliknij, aby zacząć, i jeszcze raz, aby skończyć</translation>
    </message>
    <message>
        <source>For children who cannot hold a button down</source>
        <translation>Dla dzieci, które nie mogą przytrzymać przycisku</translation>
    </message>
    <message>
        <source>Draw with the keyboard</source>
        <translation>Rysowanie klawiaturą</translation>
    </message>
    <message>
        <source>Arrow keys move the cross, Alt moves faster, Space puts the pen down and lifts it, Enter stamps or fills</source>
        <translation>Strzałki przesuwają krzyżyk, z Alt szybciej, Spacja opuszcza i podnosi pióro, Enter stempluje lub wypełnia</translation>
    </message>
</context>
<context>
    <name>crayonix::FrameStrip</name>
    <message>
        <source>Frame %1</source>
        <translation>Klatka %1</translation>
    </message>
</context>
<context>
    <name>crayonix::GalleryDialog</name>
    <message>
        <source>My Drawings</source>
        <translation>Moje rysunki</translation>
    </message>
    <message>
        <source>No drawings yet.
Draw something and press Save!</source>
        <translation>Nie ma jeszcze rysunków.
Narysuj coś i naciśnij Zapisz!</translation>
    </message>
</context>
<context>
    <name>crayonix::GalleryFileDialogs</name>
    <message>
        <source>The drawings folder %1 cannot be written, so the drawing was not saved. It stays here; ask a grown-up for help.</source>
        <translation>Nie można zapisywać w folderze rysunków %1, więc rysunek nie został zapisany. Zostaje tutaj; poproś dorosłego o pomoc.</translation>
    </message>
</context>
<context>
    <name>crayonix::HoldToClosePanel</name>
    <message>
        <source>To close Crayonix, hold the button down for two seconds.</source>
        <translation>Aby zamknąć Crayonix, przytrzymaj przycisk przez dwie sekundy.</translation>
    </message>
    <message>
        <source>Hold to close</source>
        <translation>Przytrzymaj, aby zamknąć</translation>
    </message>
    <message>
        <source>Go on drawing</source>
        <translation>Rysuj dalej</translation>
    </message>
</context>
<context>
    <name>crayonix::MainWindow</name>
    <message>
        <source>More</source>
        <translation>Więcej</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Mniej</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Rysuj</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>Pieczątka</translation>
    </message>
    <message>
        <source>Multi color</source>
        <translation>Kolorowo</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Lustro</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Własne</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Grab color</source>
        <translation>Pobierz kolor</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Przezroczystość</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Ile</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Podwójnie</translation>
    </message>
    <message>
        <source>Show Lines</source>
        <translation>Pokaż linie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Five letters at most: the right column is narrow.</extracomment>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Pen</source>
        <extracomment>Five letters at most: the right column is narrow.</extracomment>
        <translation>Pisak</translation>
    </message>
    <message>
        <source>Noise</source>
        <extracomment>Five letters at most: the right column is narrow.</extracomment>
        <translation>Szum</translation>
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
        <translation>Sposoby rysowania</translation>
    </message>
</context>
<context>
    <name>crayonix::PageGallery</name>
    <message>
        <source>New Page</source>
        <translation>Nowa strona</translation>
    </message>
    <message>
        <source>No pages to colour in were found.</source>
        <translation>Nie znaleziono kolorowanek.</translation>
    </message>
</context>
<context>
    <name>crayonix::PictureGallery</name>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Move &quot;%1&quot; to the trash?</source>
        <translation>Przenieść „%1” do kosza?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be moved to the trash:
%2</source>
        <translation>Nie udało się przenieść „%1” do kosza:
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
        <translation>Twój rysunek jest zapisany.</translation>
    </message>
    <message>
        <source>You printed a moment ago. You can print again in %1.</source>
        <translation>Przed chwilą drukowałeś. Znów możesz drukować za %1.</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Rysunek</translation>
    </message>
    <message>
        <source>the printer reported an error</source>
        <translation>drukarka zgłosiła błąd</translation>
    </message>
    <message>
        <source>The picture could not be printed: %1.</source>
        <translation>Nie udało się wydrukować obrazka: %1.</translation>
    </message>
    <message>
        <source>Crayonix stays open here.</source>
        <translation>Crayonix zostaje tu otwarty.</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Drukowanie…</translation>
    </message>
</context>
<context>
    <name>crayonix::WindowRecovery</name>
    <message>
        <source>Crayonix was closed before your drawing was saved. Bring it back?</source>
        <translation>Crayonix zamknął się, zanim twój rysunek został zapisany. Czy chcesz go przywrócić?</translation>
    </message>
    <message>
        <source>Crayonix cannot keep a copy of your drawing to bring it back if it closes unexpectedly. Save your drawing to keep it safe.</source>
        <translation>Crayonix nie może przechować kopii twojego rysunku, żeby go przywrócić, jeśli niespodziewanie się zamknie. Zapisz swój rysunek, żeby był bezpieczny.</translation>
    </message>
    <message>
        <source>Only the first part of it could be read.</source>
        <translation>Udało się odczytać tylko pierwszą część.</translation>
    </message>
    <message>
        <source>Crayonix was closed before a drawing was saved, but the copy it kept cannot be read. Delete that copy?</source>
        <translation>Crayonix został zamknięty, zanim rysunek został zapisany, ale zachowanej kopii nie można odczytać. Usunąć tę kopię?</translation>
    </message>
</context>
</TS>
