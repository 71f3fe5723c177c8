<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Drawing area</source>
        <translation>画画区域</translation>
    </message>
    <message>
        <source>Pens</source>
        <translation>画笔</translation>
    </message>
    <message>
        <source>Stamps</source>
        <translation>印章</translation>
    </message>
    <message>
        <source>Mirrors</source>
        <translation>镜像</translation>
    </message>
    <message>
        <source>Changes to the whole picture</source>
        <translation>修改整幅画</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Playing the drawing</source>
        <translation>播放画画过程</translation>
    </message>
    <message>
        <source>Ways to draw</source>
        <translation>画画方式</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>画布</translation>
    </message>
    <message>
        <source>Colors to choose from</source>
        <translation>可选颜色</translation>
    </message>
    <message>
        <source>Drawing color</source>
        <translation>画笔颜色</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>背景颜色</translation>
    </message>
    <message>
        <source>Multi color</source>
        <translation>多彩</translation>
    </message>
    <message>
        <source>Swap the colors</source>
        <translation>交换颜色</translation>
    </message>
    <message>
        <source>Pen width</source>
        <translation>笔的粗细</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>抖动</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>透明度</translation>
    </message>
    <message>
        <source>Mirror count</source>
        <translation>镜像数量</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>帧</translation>
    </message>
    <message>
        <source>Show or hide the frames</source>
        <translation>显示或隐藏帧</translation>
    </message>
    <message>
        <source>Play position</source>
        <translation>播放位置</translation>
    </message>
    <message>
        <source>Stamp %1</source>
        <translation>印章 %1</translation>
    </message>
    <message>
        <source>Mirror %1 with reflections</source>
        <translation>镜像 %1（带反射）</translation>
    </message>
    <message>
        <source>Mirror %1</source>
        <translation>镜像 %1</translation>
    </message>
    <message>
        <source>Scroll sideways</source>
        <translation>左右滚动</translation>
    </message>
    <message>
        <source>Scroll up and down</source>
        <translation>上下滚动</translation>
    </message>
</context>
<context>
    <name>Actions</name>
    <message>
        <source>Normal Pen</source>
        <translation>普通笔</translation>
    </message>
    <message>
        <source>Clock Pen</source>
        <translation>时钟笔</translation>
    </message>
    <message>
        <source>Corner Pen</source>
        <translation>拐角笔</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>画刷</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直线</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>长方形</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>椭圆</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>三角形</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Clear with Color</source>
        <translation>用颜色填满</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>向左移</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>向右移</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>向上移</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>向下移</translation>
    </message>
    <message>
        <source>Move to Center</source>
        <translation>移到中间</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>左右翻转</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>上下翻转</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>向左转</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>向右转</translation>
    </message>
    <message>
        <source>Invert Colors</source>
        <translation>颜色反转</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Add Frame</source>
        <translation>添加画面</translation>
    </message>
    <message>
        <source>Rotate Left (2 degrees, 45 with Shift)</source>
        <translation>向左转（2 度，按住 Shift 转 45 度）</translation>
    </message>
    <message>
        <source>Rotate Right (2 degrees, 45 with Shift)</source>
        <translation>向右转（2 度，按住 Shift 转 45 度）</translation>
    </message>
    <message>
        <source>Save Animation</source>
        <translation>保存动画</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>New Page</source>
        <translation>新画页</translation>
    </message>
    <message>
        <source>New Page to Color In</source>
        <translation>新的涂色画页</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Print the picture</source>
        <translation>打印图画</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>AnimationExport</name>
    <message>
        <source>the canvas has no size</source>
        <translation>画布没有大小</translation>
    </message>
    <message>
        <source>not enough memory for the canvas</source>
        <translation>内存不够，放不下画布</translation>
    </message>
    <message>
        <source>a frame has the wrong size</source>
        <translation>有一帧的大小不对</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>内存不够</translation>
    </message>
    <message>
        <source>the animation has no frame</source>
        <translation>动画里没有画面</translation>
    </message>
    <message>
        <source>a GIF picture is at most 65535 pixels wide and high</source>
        <translation>GIF 图片的宽和高最多 65535 像素</translation>
    </message>
    <message>
        <source>the colours could not be reduced</source>
        <translation>无法减少颜色</translation>
    </message>
    <message>
        <source>the WebP library does not match</source>
        <translation>WebP 库不匹配</translation>
    </message>
    <message>
        <source>a WebP picture is at most %1 pixels wide and high</source>
        <translation>WebP 图片的宽和高最多 %1 像素</translation>
    </message>
    <message>
        <source>a frame could not be encoded</source>
        <translation>无法编码一帧画面</translation>
    </message>
    <message>
        <source>the animation could not be encoded</source>
        <translation>无法编码动画</translation>
    </message>
    <message>
        <source>the animation could not be assembled</source>
        <translation>无法组合动画</translation>
    </message>
    <message>
        <source>invalid WebP settings</source>
        <translation>WebP 设置无效</translation>
    </message>
</context>
<context>
    <name>Classroom</name>
    <message>
        <source>The classroom settings %1 cannot be read; they are ignored.</source>
        <translation>无法读取教室设置 %1；已忽略。</translation>
    </message>
    <message>
        <source>The classroom setting %1=%2 makes no sense; it is ignored.</source>
        <translation>教室设置 %1=%2 无意义；已忽略。</translation>
    </message>
    <message>
        <source>The classroom setting %1 is unknown; it is ignored.</source>
        <translation>未知的教室设置 %1；已忽略。</translation>
    </message>
</context>
<context>
    <name>ColouringPages</name>
    <message>
        <source>Cat</source>
        <translation>猫</translation>
    </message>
    <message>
        <source>Dog</source>
        <translation>狗</translation>
    </message>
    <message>
        <source>Rabbit</source>
        <translation>兔子</translation>
    </message>
    <message>
        <source>Elephant</source>
        <translation>大象</translation>
    </message>
    <message>
        <source>Lion</source>
        <translation>狮子</translation>
    </message>
    <message>
        <source>Owl</source>
        <translation>猫头鹰</translation>
    </message>
    <message>
        <source>Duck</source>
        <translation>鸭子</translation>
    </message>
    <message>
        <source>Turtle</source>
        <translation>乌龟</translation>
    </message>
    <message>
        <source>Snail</source>
        <translation>蜗牛</translation>
    </message>
    <message>
        <source>Butterfly</source>
        <translation>蝴蝶</translation>
    </message>
    <message>
        <source>Dinosaur</source>
        <translation>恐龙</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>汽车</translation>
    </message>
    <message>
        <source>Train</source>
        <translation>火车</translation>
    </message>
    <message>
        <source>Sailing boat</source>
        <translation>帆船</translation>
    </message>
    <message>
        <source>Aeroplane</source>
        <translation>飞机</translation>
    </message>
    <message>
        <source>Tractor</source>
        <translation>拖拉机</translation>
    </message>
    <message>
        <source>House</source>
        <translation>房子</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>城堡</translation>
    </message>
    <message>
        <source>Flowers</source>
        <translation>花</translation>
    </message>
    <message>
        <source>Fish bowl</source>
        <translation>鱼缸</translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation>火箭</translation>
    </message>
    <message>
        <source>Mandala of 4</source>
        <translation>4 瓣曼陀罗</translation>
    </message>
    <message>
        <source>Mandala of 6</source>
        <translation>6 瓣曼陀罗</translation>
    </message>
    <message>
        <source>Mandala of 8</source>
        <translation>8 瓣曼陀罗</translation>
    </message>
    <message>
        <source>Mandala of 12</source>
        <translation>12 瓣曼陀罗</translation>
    </message>
    <message>
        <source>Mandala of 16</source>
        <translation>16 瓣曼陀罗</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>The image has been modified,<byte value="xd"/>save changes?</source>
        <translation>图画改动了，<byte value="xd"/>要保存吗？</translation>
    </message>
</context>
<context>
    <name>JournalWriter</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
    <message>
        <source>The file %1 cannot be locked.</source>
        <translation>无法锁定文件 %1。</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <source>Cannot open &quot;%1&quot;:
%2</source>
        <translation>无法打开“%1”：
%2</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;:
%2</source>
        <translation>无法保存“%1”：
%2</translation>
    </message>
    <message>
        <source>Pictures (%1);;All files (*)</source>
        <translation>图片 (%1);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Not enough memory for a picture of this size.</source>
        <translation>内存不够，放不下这么大的图片。</translation>
    </message>
    <message>
        <source>No picture format is known for the extension &quot;%1&quot;.</source>
        <translation>不认识扩展名“%1”的图片格式。</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp);;Jpeg (*.jpg);;Portable Network Graphics (*.png);;Pixmap (*.xpm)</source>
        <translation>位图 (*.bmp);;JPEG (*.jpg);;PNG 图片 (*.png);;Pixmap (*.xpm)</translation>
    </message>
    <message>
        <source>The picture is too large: %1 x %2 pixels (%3 megapixels). This computer opens pictures of up to %4 megapixels.</source>
        <translation>图片太大了：%1 x %2 像素（%3 百万像素）。这台电脑最多能打开 %4 百万像素的图片。</translation>
    </message>
    <message>
        <source>The drawing script is too large to open.</source>
        <translation>绘图脚本太大，无法打开。</translation>
    </message>
</context>
<context>
    <name>crayonix::AboutWindow</name>
    <message>
        <source>for %1 %2</source>
        <comment>operating system, 64-bit or 32-bit</comment>
        <translation>适用于 %1 %2</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Copyright %1 %2</source>
        <comment>year, maker</comment>
        <translation>版权所有 %1 %2</translation>
    </message>
</context>
<context>
    <name>crayonix::AnimationSaver</name>
    <message>
        <source>GIF animation (*.gif)</source>
        <translation>GIF 动画 (*.gif)</translation>
    </message>
    <message>
        <source>WebP animation (*.webp)</source>
        <translation>WebP 动画 (*.webp)</translation>
    </message>
    <message>
        <source>Cannot save the animation %1: an animation is saved as .gif or .webp.</source>
        <translation>无法保存动画 %1：动画只能保存为 .gif 或 .webp。</translation>
    </message>
    <message>
        <source>Saving the animation %1</source>
        <translation>正在保存动画 %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Cannot save the animation %1: %2</source>
        <translation>无法保存动画 %1：%2</translation>
    </message>
</context>
<context>
    <name>crayonix::ColorDialog</name>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>我的颜色</translation>
    </message>
</context>
<context>
    <name>crayonix::DrawingOptions</name>
    <message>
        <source>Pen pressure sets the width</source>
        <translation>笔的压力决定粗细</translation>
    </message>
    <message>
        <source>A light touch of the pen draws a thin line</source>
        <translation>轻触笔画出细线</translation>
    </message>
    <message>
        <source>Click to start, click again to stop</source>
        <translation>单击开始，再次单击结束</translation>
    </message>
    <message>
        <source>For children who cannot hold a button down</source>
        <translation>适合无法按住按键的孩子</translation>
    </message>
    <message>
        <source>Draw with the keyboard</source>
        <translation>用键盘画画</translation>
    </message>
    <message>
        <source>Arrow keys move the cross, Alt moves faster, Space puts the pen down and lifts it, Enter stamps or fills</source>
        <translation>方向键移动十字，按住 Alt 更快，空格键放下或抬起笔，回车键盖章或填色</translation>
    </message>
</context>
<context>
    <name>crayonix::FrameStrip</name>
    <message>
        <source>Frame %1</source>
        <translation>第 %1 帧</translation>
    </message>
</context>
<context>
    <name>crayonix::GalleryDialog</name>
    <message>
        <source>My Drawings</source>
        <translation>我的图画</translation>
    </message>
    <message>
        <source>No drawings yet.
Draw something and press Save!</source>
        <translation>还没有图画。
画点什么，然后按“保存”！</translation>
    </message>
</context>
<context>
    <name>crayonix::GalleryFileDialogs</name>
    <message>
        <source>The drawings folder %1 cannot be written, so the drawing was not saved. It stays here; ask a grown-up for help.</source>
        <translation>无法写入图画文件夹 %1，所以图画没有保存。它还在这里；请找大人帮忙。</translation>
    </message>
</context>
<context>
    <name>crayonix::HoldToClosePanel</name>
    <message>
        <source>To close Crayonix, hold the button down for two seconds.</source>
        <translation>要关闭 Crayonix，请按住按钮两秒钟。</translation>
    </message>
    <message>
        <source>Hold to close</source>
        <translation>按住以关闭</translation>
    </message>
    <message>
        <source>Go on drawing</source>
        <translation>继续画画</translation>
    </message>
</context>
<context>
    <name>crayonix::MainWindow</name>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>更少</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>画画</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>印章</translation>
    </message>
    <message>
        <source>Multi color</source>
        <translation>彩色</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>镜子</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Grab color</source>
        <translation>取颜色</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>透明度</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>双倍</translation>
    </message>
    <message>
        <source>Show Lines</source>
        <translation>显示线条</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Five letters at most: the right column is narrow.</extracomment>
        <translation>文件</translation>
    </message>
    <message>
        <source>Pen</source>
        <extracomment>Five letters at most: the right column is narrow.</extracomment>
        <translation>笔</translation>
    </message>
    <message>
        <source>Noise</source>
        <extracomment>Five letters at most: the right column is narrow.</extracomment>
        <translation>颗粒</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Five letters at most: the right column is narrow.</extracomment>
        <translation>播放</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Five letters at most: the right column is narrow.</extracomment>
        <translation>关于</translation>
    </message>
    <message>
        <source>Ways to draw</source>
        <translation>画画方式</translation>
    </message>
</context>
<context>
    <name>crayonix::PageGallery</name>
    <message>
        <source>New Page</source>
        <translation>新画页</translation>
    </message>
    <message>
        <source>No pages to colour in were found.</source>
        <translation>没有找到涂色画页。</translation>
    </message>
</context>
<context>
    <name>crayonix::PictureGallery</name>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Move &quot;%1&quot; to the trash?</source>
        <translation>把“%1”移到回收站吗？</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be moved to the trash:
%2</source>
        <translation>无法把“%1”移到回收站：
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
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>Your drawing is saved.</source>
        <translation>你的图画已保存。</translation>
    </message>
    <message>
        <source>You printed a moment ago. You can print again in %1.</source>
        <translation>你刚刚打印过。%1后可以再次打印。</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>图画</translation>
    </message>
    <message>
        <source>the printer reported an error</source>
        <translation>打印机报告了错误</translation>
    </message>
    <message>
        <source>The picture could not be printed: %1.</source>
        <translation>图画无法打印：%1。</translation>
    </message>
    <message>
        <source>Crayonix stays open here.</source>
        <translation>Crayonix 在这里保持打开。</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>正在打印…</translation>
    </message>
</context>
<context>
    <name>crayonix::WindowRecovery</name>
    <message>
        <source>Crayonix was closed before your drawing was saved. Bring it back?</source>
        <translation>Crayonix 在你的画保存之前关闭了。要把它找回来吗？</translation>
    </message>
    <message>
        <source>Crayonix cannot keep a copy of your drawing to bring it back if it closes unexpectedly. Save your drawing to keep it safe.</source>
        <translation>Crayonix 无法保存你的画的备份，万一它意外关闭，就没法把画找回来。请保存你的画，让它安全。</translation>
    </message>
    <message>
        <source>Only the first part of it could be read.</source>
        <translation>只能读取其中的第一部分。</translation>
    </message>
    <message>
        <source>Crayonix was closed before a drawing was saved, but the copy it kept cannot be read. Delete that copy?</source>
        <translation>Crayonix 在图画保存之前就关闭了，但它保留的副本无法读取。要删除这个副本吗？</translation>
    </message>
</context>
</TS>
