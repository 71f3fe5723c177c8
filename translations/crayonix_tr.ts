<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Drawing area</source>
        <translation>Çizim alanı</translation>
    </message>
    <message>
        <source>Pens</source>
        <translation>Kalemler</translation>
    </message>
    <message>
        <source>Stamps</source>
        <translation>Damgalar</translation>
    </message>
    <message>
        <source>Mirrors</source>
        <translation>Aynalar</translation>
    </message>
    <message>
        <source>Changes to the whole picture</source>
        <translation>Tüm resimde değişiklikler</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dosyalar</translation>
    </message>
    <message>
        <source>Playing the drawing</source>
        <translation>Çizimi oynat</translation>
    </message>
    <message>
        <source>Ways to draw</source>
        <translation>Çizim yolları</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>Tuval</translation>
    </message>
    <message>
        <source>Colors to choose from</source>
        <translation>Seçilecek renkler</translation>
    </message>
    <message>
        <source>Drawing color</source>
        <translation>Çizim rengi</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Arka plan rengi</translation>
    </message>
    <message>
        <source>Multi color</source>
        <translation>Çok renkli</translation>
    </message>
    <message>
        <source>Swap the colors</source>
        <translation>Renkleri değiştir</translation>
    </message>
    <message>
        <source>Pen width</source>
        <translation>Kalem kalınlığı</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Titreme</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Saydamlık</translation>
    </message>
    <message>
        <source>Mirror count</source>
        <translation>Ayna sayısı</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Kareler</translation>
    </message>
    <message>
        <source>Show or hide the frames</source>
        <translation>Kareleri göster veya gizle</translation>
    </message>
    <message>
        <source>Play position</source>
        <translation>Oynatma konumu</translation>
    </message>
    <message>
        <source>Stamp %1</source>
        <translation>Damga %1</translation>
    </message>
    <message>
        <source>Mirror %1 with reflections</source>
        <translation>Yansımalı ayna %1</translation>
    </message>
    <message>
        <source>Mirror %1</source>
        <translation>Ayna %1</translation>
    </message>
    <message>
        <source>Scroll sideways</source>
        <translation>Yana kaydır</translation>
    </message>
    <message>
        <source>Scroll up and down</source>
        <translation>Yukarı aşağı kaydır</translation>
    </message>
</context>
<context>
    <name>Actions</name>
    <message>
        <source>Normal Pen</source>
        <translation>Normal kalem</translation>
    </message>
    <message>
        <source>Clock Pen</source>
        <translation>Saat kalemi</translation>
    </message>
    <message>
        <source>Corner Pen</source>
        <translation>Köşe kalemi</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>Fırça</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Çizgi</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Dikdörtgen</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elips</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Üçgen</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Geri al</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Yinele</translation>
    </message>
    <message>
        <source>Clear with Color</source>
        <translation>Renkle doldur</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Hepsini sil</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Sola kaydır</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Sağa kaydır</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Yukarı kaydır</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Aşağı kaydır</translation>
    </message>
    <message>
        <source>Move to Center</source>
        <translation>Ortaya kaydır</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Büyüt</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Küçült</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Sağa sola çevir</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Baş aşağı çevir</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Sola döndür</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Sağa döndür</translation>
    </message>
    <message>
        <source>Invert Colors</source>
        <translation>Renkleri ters çevir</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Oynat</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Add Frame</source>
        <translation>Kare ekle</translation>
    </message>
    <message>
        <source>Rotate Left (2 degrees, 45 with Shift)</source>
        <translation>Sola döndür (2 derece, Shift ile 45)</translation>
    </message>
    <message>
        <source>Rotate Right (2 degrees, 45 with Shift)</source>
        <translation>Sağa döndür (2 derece, Shift ile 45)</translation>
    </message>
    <message>
        <source>Save Animation</source>
        <translation>Animasyonu kaydet</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Tam ekran</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>New Page</source>
        <translation>Yeni sayfa</translation>
    </message>
    <message>
        <source>New Page to Color In</source>
        <translation>Boyamak için yeni sayfa</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>Print the picture</source>
        <translation>Resmi yazdır</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Çıkış</translation>
    </message>
</context>
<context>
    <name>AnimationExport</name>
    <message>
        <source>the canvas has no size</source>
        <translation>tuvalin boyutu yok</translation>
    </message>
    <message>
        <source>not enough memory for the canvas</source>
        <translation>tuval için yeterli bellek yok</translation>
    </message>
    <message>
        <source>a frame has the wrong size</source>
        <translation>bir karenin boyutu yanlış</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>yeterli bellek yok</translation>
    </message>
    <message>
        <source>the animation has no frame</source>
        <translation>animasyonda hiç kare yok</translation>
    </message>
    <message>
        <source>a GIF picture is at most 65535 pixels wide and high</source>
        <translation>bir GIF resmi en fazla 65535 piksel genişliğinde ve yüksekliğinde olabilir</translation>
    </message>
    <message>
        <source>the colours could not be reduced</source>
        <translation>renkler azaltılamadı</translation>
    </message>
    <message>
        <source>the WebP library does not match</source>
        <translation>WebP kitaplığı uyumlu değil</translation>
    </message>
    <message>
        <source>a WebP picture is at most %1 pixels wide and high</source>
        <translation>bir WebP resmi en fazla %1 piksel genişliğinde ve yüksekliğinde olabilir</translation>
    </message>
    <message>
        <source>a frame could not be encoded</source>
        <translation>bir kare kodlanamadı</translation>
    </message>
    <message>
        <source>the animation could not be encoded</source>
        <translation>animasyon kodlanamadı</translation>
    </message>
    <message>
        <source>the animation could not be assembled</source>
        <translation>animasyon birleştirilemedi</translation>
    </message>
    <message>
        <source>invalid WebP settings</source>
        <translation>geçersiz WebP ayarları</translation>
    </message>
</context>
<context>
    <name>Classroom</name>
    <message>
        <source>The classroom settings %1 cannot be read; they are ignored.</source>
        <translation>Sınıf ayarları %1 okunamıyor; yok sayılıyor.</translation>
    </message>
    <message>
        <source>The classroom setting %1=%2 makes no sense; it is ignored.</source>
        <translation>Sınıf ayarı %1=%2 anlamsız; yok sayılıyor.</translation>
    </message>
    <message>
        <source>The classroom setting %1 is unknown; it is ignored.</source>
        <translation>Sınıf ayarı %1 bilinmiyor; yok sayılıyor.</translation>
    </message>
</context>
<context>
    <name>ColouringPages</name>
    <message>
        <source>Cat</source>
        <translation>Kedi</translation>
    </message>
    <message>
        <source>Dog</source>
        <translation>Köpek</translation>
    </message>
    <message>
        <source>Rabbit</source>
        <translation>Tavşan</translation>
    </message>
    <message>
        <source>Elephant</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Lion</source>
        <translation>Aslan</translation>
    </message>
    <message>
        <source>Owl</source>
        <translation>Baykuş</translation>
    </message>
    <message>
        <source>Duck</source>
        <translation>Ördek</translation>
    </message>
    <message>
        <source>Turtle</source>
        <translation>Kaplumbağa</translation>
    </message>
    <message>
        <source>Snail</source>
        <translation>Salyangoz</translation>
    </message>
    <message>
        <source>Butterfly</source>
        <translation>Kelebek</translation>
    </message>
    <message>
        <source>Dinosaur</source>
        <translation>Dinozor</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Araba</translation>
    </message>
    <message>
        <source>Train</source>
        <translation>Tren</translation>
    </message>
    <message>
        <source>Sailing boat</source>
        <translation>Yelkenli</translation>
    </message>
    <message>
        <source>Aeroplane</source>
        <translation>Uçak</translation>
    </message>
    <message>
        <source>Tractor</source>
        <translation>Traktör</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Ev</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Şato</translation>
    </message>
    <message>
        <source>Flowers</source>
        <translation>Çiçekler</translation>
    </message>
    <message>
        <source>Fish bowl</source>
        <translation>Balık fanusu</translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation>Roket</translation>
    </message>
    <message>
        <source>Mandala of 4</source>
        <translation>4 parçalı mandala</translation>
    </message>
    <message>
        <source>Mandala of 6</source>
        <translation>6 parçalı mandala</translation>
    </message>
    <message>
        <source>Mandala of 8</source>
        <translation>8 parçalı mandala</translation>
    </message>
    <message>
        <source>Mandala of 12</source>
        <translation>12 parçalı mandala</translation>
    </message>
    <message>
        <source>Mandala of 16</source>
        <translation>16 parçalı mandala</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>The image has been modified,<byte value="xd"/>save changes?</source>
        <translation>Resim değişti.<byte value="xd"/>Kaydetmek ister misin?</translation>
    </message>
</context>
<context>
    <name>JournalWriter</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>%1 klasörü oluşturulamıyor.</translation>
    </message>
    <message>
        <source>The file %1 cannot be locked.</source>
        <translation>%1 dosyası kilitlenemiyor.</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <source>Cannot open &quot;%1&quot;:
%2</source>
        <translation>“%1” açılamıyor:
%2</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;:
%2</source>
        <translation>“%1” kaydedilemiyor:
%2</translation>
    </message>
    <message>
        <source>Pictures (%1);;All files (*)</source>
        <translation>Resimler (%1);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Not enough memory for a picture of this size.</source>
        <translation>Bu kadar büyük bir resim için yeterli bellek yok.</translation>
    </message>
    <message>
        <source>No picture format is known for the extension &quot;%1&quot;.</source>
        <translation>“%1” uzantısı için bilinen bir resim biçimi yok.</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp);;Jpeg (*.jpg);;Portable Network Graphics (*.png);;Pixmap (*.xpm)</source>
        <translation>Bit eşlem (*.bmp);;JPEG (*.jpg);;PNG resmi (*.png);;Pixmap (*.xpm)</translation>
    </message>
    <message>
        <source>The picture is too large: %1 x %2 pixels (%3 megapixels). This computer opens pictures of up to %4 megapixels.</source>
        <translation>Resim çok büyük: %1 x %2 piksel (%3 megapiksel). Bu bilgisayar en fazla %4 megapiksellik resimleri açabilir.</translation>
    </message>
    <message>
        <source>The drawing script is too large to open.</source>
        <translation>Çizim betiği açılamayacak kadar büyük.</translation>
    </message>
</context>
<context>
    <name>crayonix::AboutWindow</name>
    <message>
        <source>for %1 %2</source>
        <comment>operating system, 64-bit or 32-bit</comment>
        <translation>%1 %2 için</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>sürüm %1</translation>
    </message>
    <message>
        <source>Copyright %1 %2</source>
        <comment>year, maker</comment>
        <translation>Telif hakkı %1 %2</translation>
    </message>
</context>
<context>
    <name>crayonix::AnimationSaver</name>
    <message>
        <source>GIF animation (*.gif)</source>
        <translation>GIF animasyonu (*.gif)</translation>
    </message>
    <message>
        <source>WebP animation (*.webp)</source>
        <translation>WebP animasyonu (*.webp)</translation>
    </message>
    <message>
        <source>Cannot save the animation %1: an animation is saved as .gif or .webp.</source>
        <translation>%1 animasyonu kaydedilemiyor: bir animasyon .gif ya da .webp olarak kaydedilir.</translation>
    </message>
    <message>
        <source>Saving the animation %1</source>
        <translation>%1 animasyonu kaydediliyor</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Cannot save the animation %1: %2</source>
        <translation>%1 animasyonu kaydedilemiyor: %2</translation>
    </message>
</context>
<context>
    <name>crayonix::ColorDialog</name>
    <message>
        <source>Color</source>
        <translation>Renk</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>Benim renklerim</translation>
    </message>
</context>
<context>
    <name>crayonix::DrawingOptions</name>
    <message>
        <source>Pen pressure sets the width</source>
        <translation>Kalem baskısı kalınlığı belirler</translation>
    </message>
    <message>
        <source>A light touch of the pen draws a thin line</source>
        <translation>Kalemle hafifçe dokunmak ince bir çizgi çizer</translation>
    </message>
    <message>
        <source>Click to start, click again to stop</source>
        <translation>Başlamak için tıkla, bitirmek için yine tıkla</translation>
    </message>
    <message>
        <source>For children who cannot hold a button down</source>
        <translation>Düğmeyi basılı tutamayan çocuklar için</translation>
    </message>
    <message>
        <source>Draw with the keyboard</source>
        <translation>Klavyeyle çiz</translation>
    </message>
    <message>
        <source>Arrow keys move the cross, Alt moves faster, Space puts the pen down and lifts it, Enter stamps or fills</source>
        <translation>Ok tuşları artıyı taşır, Alt ile daha hızlı, Boşluk kalemi indirir ve kaldırır, Enter damga basar veya doldurur</translation>
    </message>
</context>
<context>
    <name>crayonix::FrameStrip</name>
    <message>
        <source>Frame %1</source>
        <translation>Kare %1</translation>
    </message>
</context>
<context>
    <name>crayonix::GalleryDialog</name>
    <message>
        <source>My Drawings</source>
        <translation>Resimlerim</translation>
    </message>
    <message>
        <source>No drawings yet.
Draw something and press Save!</source>
        <translation>Henüz resim yok.
Bir şey çiz ve Kaydet&apos;e bas!</translation>
    </message>
</context>
<context>
    <name>crayonix::GalleryFileDialogs</name>
    <message>
        <source>The drawings folder %1 cannot be written, so the drawing was not saved. It stays here; ask a grown-up for help.</source>
        <translation>Resim klasörüne (%1) yazılamıyor, bu yüzden resim kaydedilmedi. Resim burada duruyor; bir büyükten yardım iste.</translation>
    </message>
</context>
<context>
    <name>crayonix::HoldToClosePanel</name>
    <message>
        <source>To close Crayonix, hold the button down for two seconds.</source>
        <translation>Crayonix&apos;i kapatmak için düğmeyi iki saniye basılı tut.</translation>
    </message>
    <message>
        <source>Hold to close</source>
        <translation>Kapatmak için basılı tut</translation>
    </message>
    <message>
        <source>Go on drawing</source>
        <translation>Çizmeye devam et</translation>
    </message>
</context>
<context>
    <name>crayonix::MainWindow</name>
    <message>
        <source>More</source>
        <translation>Daha çok</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Daha az</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Çiz</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>Damga</translation>
    </message>
    <message>
        <source>Multi color</source>
        <translation>Renkli</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Ayna</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Özel</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Renk</translation>
    </message>
    <message>
        <source>Grab color</source>
        <translation>Renk al</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Saydamlık</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Sayı</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Çift</translation>
    </message>
    <message>
        <source>Show Lines</source>
        <translation>Çizgileri göster</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Five letters at most: the right column is narrow.</extracomment>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Pen</source>
        <extracomment>Five letters at most: the right column is narrow.</extracomment>
        <translation>Kalem</translation>
    </message>
    <message>
        <source>Noise</source>
        <extracomment>Five letters at most: the right column is narrow.</extracomment>
        <translation>Tane</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Five letters at most: the right column is narrow.</extracomment>
        <translation>Film</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Five letters at most: the right column is narrow.</extracomment>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Ways to draw</source>
        <translation>Çizim yolları</translation>
    </message>
</context>
<context>
    <name>crayonix::PageGallery</name>
    <message>
        <source>New Page</source>
        <translation>Yeni sayfa</translation>
    </message>
    <message>
        <source>No pages to colour in were found.</source>
        <translation>Boyanacak sayfa bulunamadı.</translation>
    </message>
</context>
<context>
    <name>crayonix::PictureGallery</name>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Move &quot;%1&quot; to the trash?</source>
        <translation>&quot;%1&quot; çöp kutusuna taşınsın mı?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be moved to the trash:
%2</source>
        <translation>&quot;%1&quot; çöp kutusuna taşınamadı:
%2</translation>
    </message>
</context>
<context>
    <name>crayonix::WindowClassroom</name>
    <message>
        <source>%1 s</source>
        <translation>%1 sn</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 dk</translation>
    </message>
    <message>
        <source>Your drawing is saved.</source>
        <translation>Resmin kaydedildi.</translation>
    </message>
    <message>
        <source>You printed a moment ago. You can print again in %1.</source>
        <translation>Az önce yazdırdın. %1 sonra yeniden yazdırabilirsin.</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Resim</translation>
    </message>
    <message>
        <source>the printer reported an error</source>
        <translation>yazıcı bir hata bildirdi</translation>
    </message>
    <message>
        <source>The picture could not be printed: %1.</source>
        <translation>Resim yazdırılamadı: %1.</translation>
    </message>
    <message>
        <source>Crayonix stays open here.</source>
        <translation>Crayonix burada açık kalıyor.</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Yazdırılıyor…</translation>
    </message>
</context>
<context>
    <name>crayonix::WindowRecovery</name>
    <message>
        <source>Crayonix was closed before your drawing was saved. Bring it back?</source>
        <translation>Crayonix, resmin kaydedilmeden kapandı. Geri getirmek ister misin?</translation>
    </message>
    <message>
        <source>Crayonix cannot keep a copy of your drawing to bring it back if it closes unexpectedly. Save your drawing to keep it safe.</source>
        <translation>Crayonix beklenmedik şekilde kapanırsa resmini geri getirmek için bir kopyasını saklayamıyor. Resmini güvende tutmak için kaydet.</translation>
    </message>
    <message>
        <source>Only the first part of it could be read.</source>
        <translation>Yalnızca ilk bölümü okunabildi.</translation>
    </message>
    <message>
        <source>Crayonix was closed before a drawing was saved, but the copy it kept cannot be read. Delete that copy?</source>
        <translation>Crayonix bir resim kaydedilmeden kapandı, ancak sakladığı kopya okunamıyor. Bu kopya silinsin mi?</translation>
    </message>
</context>
</TS>
