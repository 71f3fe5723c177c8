<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Drawing area</source>
        <translation>描画エリア</translation>
    </message>
    <message>
        <source>Pens</source>
        <translation>ペン</translation>
    </message>
    <message>
        <source>Stamps</source>
        <translation>スタンプ</translation>
    </message>
    <message>
        <source>Mirrors</source>
        <translation>ミラー</translation>
    </message>
    <message>
        <source>Changes to the whole picture</source>
        <translation>絵全体の変更</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Playing the drawing</source>
        <translation>絵の再生</translation>
    </message>
    <message>
        <source>Ways to draw</source>
        <translation>描き方</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>キャンバス</translation>
    </message>
    <message>
        <source>Colors to choose from</source>
        <translation>選べる色</translation>
    </message>
    <message>
        <source>Drawing color</source>
        <translation>描く色</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>背景色</translation>
    </message>
    <message>
        <source>Multi color</source>
        <translation>カラフル</translation>
    </message>
    <message>
        <source>Swap the colors</source>
        <translation>色を入れ替える</translation>
    </message>
    <message>
        <source>Pen width</source>
        <translation>ペンの太さ</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>ゆらぎ</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>透明度</translation>
    </message>
    <message>
        <source>Mirror count</source>
        <translation>ミラーの数</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>フレーム</translation>
    </message>
    <message>
        <source>Show or hide the frames</source>
        <translation>フレームの表示・非表示</translation>
    </message>
    <message>
        <source>Play position</source>
        <translation>再生位置</translation>
    </message>
    <message>
        <source>Stamp %1</source>
        <translation>スタンプ %1</translation>
    </message>
    <message>
        <source>Mirror %1 with reflections</source>
        <translation>ミラー %1（反転あり）</translation>
    </message>
    <message>
        <source>Mirror %1</source>
        <translation>ミラー %1</translation>
    </message>
    <message>
        <source>Scroll sideways</source>
        <translation>横にスクロール</translation>
    </message>
    <message>
        <source>Scroll up and down</source>
        <translation>縦にスクロール</translation>
    </message>
</context>
<context>
    <name>Actions</name>
    <message>
        <source>Normal Pen</source>
        <translation>ふつうのペン</translation>
    </message>
    <message>
        <source>Clock Pen</source>
        <translation>とけいペン</translation>
    </message>
    <message>
        <source>Corner Pen</source>
        <translation>かどペン</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>ふで</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>せん</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>しかく</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>まる</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>さんかく</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>もとにもどす</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やりなおす</translation>
    </message>
    <message>
        <source>Clear with Color</source>
        <translation>いろでぬりつぶす</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>ぜんぶけす</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>ひだりへうごかす</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>みぎへうごかす</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>うえへうごかす</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>したへうごかす</translation>
    </message>
    <message>
        <source>Move to Center</source>
        <translation>まんなかへ</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>おおきくする</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>ちいさくする</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>さゆうはんてん</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>じょうげはんてん</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>ひだりにまわす</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>みぎにまわす</translation>
    </message>
    <message>
        <source>Invert Colors</source>
        <translation>いろをはんてん</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>ひらく</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>ほぞん</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>さいせい</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>いちじていし</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>とめる</translation>
    </message>
    <message>
        <source>Add Frame</source>
        <translation>コマをたす</translation>
    </message>
    <message>
        <source>Rotate Left (2 degrees, 45 with Shift)</source>
        <translation>ひだりにまわす（2ど、Shift で 45ど）</translation>
    </message>
    <message>
        <source>Rotate Right (2 degrees, 45 with Shift)</source>
        <translation>みぎにまわす（2ど、Shift で 45ど）</translation>
    </message>
    <message>
        <source>Save Animation</source>
        <translation>アニメをほぞん</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>音</translation>
    </message>
    <message>
        <source>New Page</source>
        <translation>新しいページ</translation>
    </message>
    <message>
        <source>New Page to Color In</source>
        <translation>ぬりえの新しいページ</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Print the picture</source>
        <translation>絵を印刷</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
</context>
<context>
    <name>AnimationExport</name>
    <message>
        <source>the canvas has no size</source>
        <translation>がようしにおおきさがありません</translation>
    </message>
    <message>
        <source>not enough memory for the canvas</source>
        <translation>がようしのためのメモリがたりません</translation>
    </message>
    <message>
        <source>a frame has the wrong size</source>
        <translation>コマのおおきさがちがいます</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>メモリがたりません</translation>
    </message>
    <message>
        <source>the animation has no frame</source>
        <translation>アニメにコマがありません</translation>
    </message>
    <message>
        <source>a GIF picture is at most 65535 pixels wide and high</source>
        <translation>GIF のえは、よこもたても 65535 ピクセルまでです</translation>
    </message>
    <message>
        <source>the colours could not be reduced</source>
        <translation>いろをへらせませんでした</translation>
    </message>
    <message>
        <source>the WebP library does not match</source>
        <translation>WebP のライブラリがあいません</translation>
    </message>
    <message>
        <source>a WebP picture is at most %1 pixels wide and high</source>
        <translation>WebP のえは、よこもたても %1 ピクセルまでです</translation>
    </message>
    <message>
        <source>a frame could not be encoded</source>
        <translation>コマをかきだせませんでした</translation>
    </message>
    <message>
        <source>the animation could not be encoded</source>
        <translation>アニメをかきだせませんでした</translation>
    </message>
    <message>
        <source>the animation could not be assembled</source>
        <translation>アニメをくみたてられませんでした</translation>
    </message>
    <message>
        <source>invalid WebP settings</source>
        <translation>WebP のせっていがただしくありません</translation>
    </message>
</context>
<context>
    <name>Classroom</name>
    <message>
        <source>The classroom settings %1 cannot be read; they are ignored.</source>
        <translation>教室の設定 %1 を読めません。無視します。</translation>
    </message>
    <message>
        <source>The classroom setting %1=%2 makes no sense; it is ignored.</source>
        <translation>教室の設定 %1=%2 は正しくありません。無視します。</translation>
    </message>
    <message>
        <source>The classroom setting %1 is unknown; it is ignored.</source>
        <translation>教室の設定 %1 は不明です。無視します。</translation>
    </message>
</context>
<context>
    <name>ColouringPages</name>
    <message>
        <source>Cat</source>
        <translation>ねこ</translation>
    </message>
    <message>
        <source>Dog</source>
        <translation>いぬ</translation>
    </message>
    <message>
        <source>Rabbit</source>
        <translation>うさぎ</translation>
    </message>
    <message>
        <source>Elephant</source>
        <translation>ぞう</translation>
    </message>
    <message>
        <source>Lion</source>
        <translation>ライオン</translation>
    </message>
    <message>
        <source>Owl</source>
        <translation>ふくろう</translation>
    </message>
    <message>
        <source>Duck</source>
        <translation>あひる</translation>
    </message>
    <message>
        <source>Turtle</source>
        <translation>かめ</translation>
    </message>
    <message>
        <source>Snail</source>
        <translation>かたつむり</translation>
    </message>
    <message>
        <source>Butterfly</source>
        <translation>ちょうちょ</translation>
    </message>
    <message>
        <source>Dinosaur</source>
        <translation>きょうりゅう</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>くるま</translation>
    </message>
    <message>
        <source>Train</source>
        <translation>でんしゃ</translation>
    </message>
    <message>
        <source>Sailing boat</source>
        <translation>ヨット</translation>
    </message>
    <message>
        <source>Aeroplane</source>
        <translation>ひこうき</translation>
    </message>
    <message>
        <source>Tractor</source>
        <translation>トラクター</translation>
    </message>
    <message>
        <source>House</source>
        <translation>いえ</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>おしろ</translation>
    </message>
    <message>
        <source>Flowers</source>
        <translation>おはな</translation>
    </message>
    <message>
        <source>Fish bowl</source>
        <translation>きんぎょばち</translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation>ロケット</translation>
    </message>
    <message>
        <source>Mandala of 4</source>
        <translation>4つに分かれたマンダラ</translation>
    </message>
    <message>
        <source>Mandala of 6</source>
        <translation>6つに分かれたマンダラ</translation>
    </message>
    <message>
        <source>Mandala of 8</source>
        <translation>8つに分かれたマンダラ</translation>
    </message>
    <message>
        <source>Mandala of 12</source>
        <translation>12に分かれたマンダラ</translation>
    </message>
    <message>
        <source>Mandala of 16</source>
        <translation>16に分かれたマンダラ</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>The image has been modified,<byte value="xd"/>save changes?</source>
        <translation>えがかわりました。<byte value="xd"/>ほぞんしますか？</translation>
    </message>
</context>
<context>
    <name>JournalWriter</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>フォルダ %1 をつくれません。</translation>
    </message>
    <message>
        <source>The file %1 cannot be locked.</source>
        <translation>ファイル %1 をロックできません。</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <source>Cannot open &quot;%1&quot;:
%2</source>
        <translation>「%1」をひらけません：
%2</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;:
%2</source>
        <translation>「%1」をほぞんできません：
%2</translation>
    </message>
    <message>
        <source>Pictures (%1);;All files (*)</source>
        <translation>え (%1);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Not enough memory for a picture of this size.</source>
        <translation>このおおきさのえには、メモリがたりません。</translation>
    </message>
    <message>
        <source>No picture format is known for the extension &quot;%1&quot;.</source>
        <translation>かくちょうし「%1」のえのけいしきがわかりません。</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp);;Jpeg (*.jpg);;Portable Network Graphics (*.png);;Pixmap (*.xpm)</source>
        <translation>ビットマップ (*.bmp);;JPEG (*.jpg);;PNG のえ (*.png);;Pixmap (*.xpm)</translation>
    </message>
    <message>
        <source>The picture is too large: %1 x %2 pixels (%3 megapixels). This computer opens pictures of up to %4 megapixels.</source>
        <translation>えがおおきすぎます：%1 x %2 ピクセル（%3 メガピクセル）。このコンピューターでひらけるのは %4 メガピクセルまでです。</translation>
    </message>
    <message>
        <source>The drawing script is too large to open.</source>
        <translation>お絵かきスクリプトが大きすぎて開けません。</translation>
    </message>
</context>
<context>
    <name>crayonix::AboutWindow</name>
    <message>
        <source>for %1 %2</source>
        <comment>operating system, 64-bit or 32-bit</comment>
        <translation>%1 %2 よう</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>とじる</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>バージョン %1</translation>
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
        <translation>GIF アニメ (*.gif)</translation>
    </message>
    <message>
        <source>WebP animation (*.webp)</source>
        <translation>WebP アニメ (*.webp)</translation>
    </message>
    <message>
        <source>Cannot save the animation %1: an animation is saved as .gif or .webp.</source>
        <translation>アニメ %1 をほぞんできません：アニメは .gif か .webp でほぞんします。</translation>
    </message>
    <message>
        <source>Saving the animation %1</source>
        <translation>アニメ %1 をほぞんしています</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Cannot save the animation %1: %2</source>
        <translation>アニメ %1 をほぞんできません：%2</translation>
    </message>
</context>
<context>
    <name>crayonix::ColorDialog</name>
    <message>
        <source>Color</source>
        <translation>いろ</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>じぶんのいろ</translation>
    </message>
</context>
<context>
    <name>crayonix::DrawingOptions</name>
    <message>
        <source>Pen pressure sets the width</source>
        <translation>ペンの筆圧で太さが変わる</translation>
    </message>
    <message>
        <source>A light touch of the pen draws a thin line</source>
        <translation>ペンを軽く当てると細い線になる</translation>
    </message>
    <message>
        <source>Click to start, click again to stop</source>
        <translation>クリックで描き始め、もう一度クリックで終わり</translation>
    </message>
    <message>
        <source>For children who cannot hold a button down</source>
        <translation>ボタンを押し続けられない子どものために</translation>
    </message>
    <message>
        <source>Draw with the keyboard</source>
        <translation>キーボードで描く</translation>
    </message>
    <message>
        <source>Arrow keys move the cross, Alt moves faster, Space puts the pen down and lifts it, Enter stamps or fills</source>
        <translation>矢印キーで十字を動かし、Alt で速く、スペースでペンを下ろして上げ、Enter でスタンプか塗りつぶし</translation>
    </message>
</context>
<context>
    <name>crayonix::FrameStrip</name>
    <message>
        <source>Frame %1</source>
        <translation>フレーム %1</translation>
    </message>
</context>
<context>
    <name>crayonix::GalleryDialog</name>
    <message>
        <source>My Drawings</source>
        <translation>わたしの絵</translation>
    </message>
    <message>
        <source>No drawings yet.
Draw something and press Save!</source>
        <translation>まだ絵がありません。
何か描いて「保存」を押してね！</translation>
    </message>
</context>
<context>
    <name>crayonix::GalleryFileDialogs</name>
    <message>
        <source>The drawings folder %1 cannot be written, so the drawing was not saved. It stays here; ask a grown-up for help.</source>
        <translation>絵のフォルダー %1 に書き込めないので、絵は保存されませんでした。絵はここに残っています。大人に手伝ってもらってね。</translation>
    </message>
</context>
<context>
    <name>crayonix::HoldToClosePanel</name>
    <message>
        <source>To close Crayonix, hold the button down for two seconds.</source>
        <translation>Crayonix を閉じるには、ボタンを2秒間押し続けてね。</translation>
    </message>
    <message>
        <source>Hold to close</source>
        <translation>押し続けて閉じる</translation>
    </message>
    <message>
        <source>Go on drawing</source>
        <translation>描き続ける</translation>
    </message>
</context>
<context>
    <name>crayonix::MainWindow</name>
    <message>
        <source>More</source>
        <translation>ふやす</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>へらす</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>かく</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>スタンプ</translation>
    </message>
    <message>
        <source>Multi color</source>
        <translation>カラフル</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>かがみ</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>じぶんで</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>へんしゅう</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>いろ</translation>
    </message>
    <message>
        <source>Grab color</source>
        <translation>いろをとる</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>すけぐあい</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>かず</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>ダブル</translation>
    </message>
    <message>
        <source>Show Lines</source>
        <translation>せんをみせる</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Five letters at most: the right column is narrow.</extracomment>
        <translation>かみ</translation>
    </message>
    <message>
        <source>Pen</source>
        <extracomment>Five letters at most: the right column is narrow.</extracomment>
        <translation>ペン</translation>
    </message>
    <message>
        <source>Noise</source>
        <extracomment>Five letters at most: the right column is narrow.</extracomment>
        <translation>つぶ</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Five letters at most: the right column is narrow.</extracomment>
        <translation>みる</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Five letters at most: the right column is narrow.</extracomment>
        <translation>アプリ</translation>
    </message>
    <message>
        <source>Ways to draw</source>
        <translation>描き方</translation>
    </message>
</context>
<context>
    <name>crayonix::PageGallery</name>
    <message>
        <source>New Page</source>
        <translation>新しいページ</translation>
    </message>
    <message>
        <source>No pages to colour in were found.</source>
        <translation>ぬりえのページが見つかりませんでした。</translation>
    </message>
</context>
<context>
    <name>crayonix::PictureGallery</name>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Move &quot;%1&quot; to the trash?</source>
        <translation>「%1」をごみ箱に移しますか？</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be moved to the trash:
%2</source>
        <translation>「%1」をごみ箱に移せませんでした:
%2</translation>
    </message>
</context>
<context>
    <name>crayonix::WindowClassroom</name>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 分</translation>
    </message>
    <message>
        <source>Your drawing is saved.</source>
        <translation>絵を保存したよ。</translation>
    </message>
    <message>
        <source>You printed a moment ago. You can print again in %1.</source>
        <translation>さっき印刷したばかりだよ。%1後にまた印刷できるよ。</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>絵</translation>
    </message>
    <message>
        <source>the printer reported an error</source>
        <translation>プリンターがエラーを報告しました</translation>
    </message>
    <message>
        <source>The picture could not be printed: %1.</source>
        <translation>絵を印刷できませんでした: %1。</translation>
    </message>
    <message>
        <source>Crayonix stays open here.</source>
        <translation>ここでは Crayonix は開いたままです。</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>印刷中…</translation>
    </message>
</context>
<context>
    <name>crayonix::WindowRecovery</name>
    <message>
        <source>Crayonix was closed before your drawing was saved. Bring it back?</source>
        <translation>Crayonix は、えをほぞんするまえにとじてしまいました。えをもどしますか？</translation>
    </message>
    <message>
        <source>Crayonix cannot keep a copy of your drawing to bring it back if it closes unexpectedly. Save your drawing to keep it safe.</source>
        <translation>Crayonix は、きゅうにとじたときにえをもどすためのコピーをのこせません。えをほぞんして、だいじにとっておいてね。</translation>
    </message>
    <message>
        <source>Only the first part of it could be read.</source>
        <translation>最初の部分だけを読み込めました。</translation>
    </message>
    <message>
        <source>Crayonix was closed before a drawing was saved, but the copy it kept cannot be read. Delete that copy?</source>
        <translation>絵を保存する前に Crayonix が閉じられましたが、残しておいたコピーを読み込めません。このコピーを削除しますか？</translation>
    </message>
</context>
</TS>
