<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Drawing area</source>
        <translation>Área de desenho</translation>
    </message>
    <message>
        <source>Pens</source>
        <translation>Canetas</translation>
    </message>
    <message>
        <source>Stamps</source>
        <translation>Carimbos</translation>
    </message>
    <message>
        <source>Mirrors</source>
        <translation>Espelhos</translation>
    </message>
    <message>
        <source>Changes to the whole picture</source>
        <translation>Mudanças no desenho inteiro</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Arquivos</translation>
    </message>
    <message>
        <source>Playing the drawing</source>
        <translation>Reproduzir o desenho</translation>
    </message>
    <message>
        <source>Ways to draw</source>
        <translation>Formas de desenhar</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>Tela</translation>
    </message>
    <message>
        <source>Colors to choose from</source>
        <translation>Cores para escolher</translation>
    </message>
    <message>
        <source>Drawing color</source>
        <translation>Cor de desenho</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Cor de fundo</translation>
    </message>
    <message>
        <source>Multi color</source>
        <translation>Multicor</translation>
    </message>
    <message>
        <source>Swap the colors</source>
        <translation>Trocar as cores</translation>
    </message>
    <message>
        <source>Pen width</source>
        <translation>Largura da caneta</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Tremor</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparência</translation>
    </message>
    <message>
        <source>Mirror count</source>
        <translation>Número de espelhos</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Quadros</translation>
    </message>
    <message>
        <source>Show or hide the frames</source>
        <translation>Mostrar ou ocultar os quadros</translation>
    </message>
    <message>
        <source>Play position</source>
        <translation>Posição de reprodução</translation>
    </message>
    <message>
        <source>Stamp %1</source>
        <translation>Carimbo %1</translation>
    </message>
    <message>
        <source>Mirror %1 with reflections</source>
        <translation>Espelho %1 com reflexos</translation>
    </message>
    <message>
        <source>Mirror %1</source>
        <translation>Espelho %1</translation>
    </message>
    <message>
        <source>Scroll sideways</source>
        <translation>Rolar para os lados</translation>
    </message>
    <message>
        <source>Scroll up and down</source>
        <translation>Rolar para cima e para baixo</translation>
    </message>
</context>
<context>
    <name>Actions</name>
    <message>
        <source>Normal Pen</source>
        <translation>Lápis normal</translation>
    </message>
    <message>
        <source>Clock Pen</source>
        <translation>Lápis relógio</translation>
    </message>
    <message>
        <source>Corner Pen</source>
        <translation>Lápis de cantos</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>Pincel</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triângulo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Clear with Color</source>
        <translation>Pintar tudo com a cor</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Apagar tudo</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Mover para a esquerda</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Mover para a direita</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <source>Move to Center</source>
        <translation>Mover para o centro</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Aumentar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Diminuir</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Virar de lado</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Virar de cabeça para baixo</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Girar para a esquerda</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Girar para a direita</translation>
    </message>
    <message>
        <source>Invert Colors</source>
        <translation>Inverter as cores</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Add Frame</source>
        <translation>Adicionar quadro</translation>
    </message>
    <message>
        <source>Rotate Left (2 degrees, 45 with Shift)</source>
        <translation>Girar para a esquerda (2 graus, 45 com Shift)</translation>
    </message>
    <message>
        <source>Rotate Right (2 degrees, 45 with Shift)</source>
        <translation>Girar para a direita (2 graus, 45 com Shift)</translation>
    </message>
    <message>
        <source>Save Animation</source>
        <translation>Salvar animação</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>New Page</source>
        <translation>Nova página</translation>
    </message>
    <message>
        <source>New Page to Color In</source>
        <translation>Nova página para colorir</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print the picture</source>
        <translation>Imprimir o desenho</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>AnimationExport</name>
    <message>
        <source>the canvas has no size</source>
        <translation>a tela não tem tamanho</translation>
    </message>
    <message>
        <source>not enough memory for the canvas</source>
        <translation>não há memória suficiente para a tela</translation>
    </message>
    <message>
        <source>a frame has the wrong size</source>
        <translation>um quadro tem o tamanho errado</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>não há memória suficiente</translation>
    </message>
    <message>
        <source>the animation has no frame</source>
        <translation>a animação não tem quadros</translation>
    </message>
    <message>
        <source>a GIF picture is at most 65535 pixels wide and high</source>
        <translation>uma imagem GIF tem no máximo 65535 pixels de largura e de altura</translation>
    </message>
    <message>
        <source>the colours could not be reduced</source>
        <translation>não foi possível reduzir as cores</translation>
    </message>
    <message>
        <source>the WebP library does not match</source>
        <translation>a biblioteca WebP não é compatível</translation>
    </message>
    <message>
        <source>a WebP picture is at most %1 pixels wide and high</source>
        <translation>uma imagem WebP tem no máximo %1 pixels de largura e de altura</translation>
    </message>
    <message>
        <source>a frame could not be encoded</source>
        <translation>não foi possível codificar um quadro</translation>
    </message>
    <message>
        <source>the animation could not be encoded</source>
        <translation>não foi possível codificar a animação</translation>
    </message>
    <message>
        <source>the animation could not be assembled</source>
        <translation>não foi possível montar a animação</translation>
    </message>
    <message>
        <source>invalid WebP settings</source>
        <translation>configurações WebP inválidas</translation>
    </message>
</context>
<context>
    <name>Classroom</name>
    <message>
        <source>The classroom settings %1 cannot be read; they are ignored.</source>
        <translation>As configurações de sala de aula %1 não podem ser lidas; elas são ignoradas.</translation>
    </message>
    <message>
        <source>The classroom setting %1=%2 makes no sense; it is ignored.</source>
        <translation>A configuração de sala de aula %1=%2 não faz sentido; ela é ignorada.</translation>
    </message>
    <message>
        <source>The classroom setting %1 is unknown; it is ignored.</source>
        <translation>A configuração de sala de aula %1 é desconhecida; ela é ignorada.</translation>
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
        <translation>Cachorro</translation>
    </message>
    <message>
        <source>Rabbit</source>
        <translation>Coelho</translation>
    </message>
    <message>
        <source>Elephant</source>
        <translation>Elefante</translation>
    </message>
    <message>
        <source>Lion</source>
        <translation>Leão</translation>
    </message>
    <message>
        <source>Owl</source>
        <translation>Coruja</translation>
    </message>
    <message>
        <source>Duck</source>
        <translation>Pato</translation>
    </message>
    <message>
        <source>Turtle</source>
        <translation>Tartaruga</translation>
    </message>
    <message>
        <source>Snail</source>
        <translation>Caracol</translation>
    </message>
    <message>
        <source>Butterfly</source>
        <translation>Borboleta</translation>
    </message>
    <message>
        <source>Dinosaur</source>
        <translation>Dinossauro</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Carro</translation>
    </message>
    <message>
        <source>Train</source>
        <translation>Trem</translation>
    </message>
    <message>
        <source>Sailing boat</source>
        <translation>Veleiro</translation>
    </message>
    <message>
        <source>Aeroplane</source>
        <translation>Avião</translation>
    </message>
    <message>
        <source>Tractor</source>
        <translation>Trator</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Casa</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Castelo</translation>
    </message>
    <message>
        <source>Flowers</source>
        <translation>Flores</translation>
    </message>
    <message>
        <source>Fish bowl</source>
        <translation>Aquário</translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation>Foguete</translation>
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
        <translation>O desenho mudou.<byte value="xd"/>Quer salvar?</translation>
    </message>
</context>
<context>
    <name>JournalWriter</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Não foi possível criar a pasta %1.</translation>
    </message>
    <message>
        <source>The file %1 cannot be locked.</source>
        <translation>Não foi possível bloquear o arquivo %1.</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <source>Cannot open &quot;%1&quot;:
%2</source>
        <translation>Não foi possível abrir “%1”:
%2</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;:
%2</source>
        <translation>Não foi possível salvar “%1”:
%2</translation>
    </message>
    <message>
        <source>Pictures (%1);;All files (*)</source>
        <translation>Imagens (%1);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Not enough memory for a picture of this size.</source>
        <translation>Não há memória suficiente para uma imagem tão grande.</translation>
    </message>
    <message>
        <source>No picture format is known for the extension &quot;%1&quot;.</source>
        <translation>Nenhum formato de imagem é conhecido para a extensão “%1”.</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp);;Jpeg (*.jpg);;Portable Network Graphics (*.png);;Pixmap (*.xpm)</source>
        <translation>Bitmap (*.bmp);;JPEG (*.jpg);;Imagem PNG (*.png);;Pixmap (*.xpm)</translation>
    </message>
    <message>
        <source>The picture is too large: %1 x %2 pixels (%3 megapixels). This computer opens pictures of up to %4 megapixels.</source>
        <translation>A imagem é grande demais: %1 x %2 pixels (%3 megapixels). Este computador abre imagens de até %4 megapixels.</translation>
    </message>
    <message>
        <source>The drawing script is too large to open.</source>
        <translation>O roteiro do desenho é grande demais para ser aberto.</translation>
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
        <translation>Fechar</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>versão %1</translation>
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
        <translation>Animação GIF (*.gif)</translation>
    </message>
    <message>
        <source>WebP animation (*.webp)</source>
        <translation>Animação WebP (*.webp)</translation>
    </message>
    <message>
        <source>Cannot save the animation %1: an animation is saved as .gif or .webp.</source>
        <translation>Não foi possível salvar a animação %1: uma animação é salva como .gif ou .webp.</translation>
    </message>
    <message>
        <source>Saving the animation %1</source>
        <translation>Salvando a animação %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cannot save the animation %1: %2</source>
        <translation>Não foi possível salvar a animação %1: %2</translation>
    </message>
</context>
<context>
    <name>crayonix::ColorDialog</name>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>Minhas cores</translation>
    </message>
</context>
<context>
    <name>crayonix::DrawingOptions</name>
    <message>
        <source>Pen pressure sets the width</source>
        <translation>A pressão da caneta define a largura</translation>
    </message>
    <message>
        <source>A light touch of the pen draws a thin line</source>
        <translation>Um toque leve da caneta desenha uma linha fina</translation>
    </message>
    <message>
        <source>Click to start, click again to stop</source>
        <translation>Clique para começar, clique de novo para parar</translation>
    </message>
    <message>
        <source>For children who cannot hold a button down</source>
        <translation>Para crianças que não conseguem segurar um botão</translation>
    </message>
    <message>
        <source>Draw with the keyboard</source>
        <translation>Desenhar com o teclado</translation>
    </message>
    <message>
        <source>Arrow keys move the cross, Alt moves faster, Space puts the pen down and lifts it, Enter stamps or fills</source>
        <translation>As setas movem a cruz, Alt mais rápido, Espaço abaixa e levanta a caneta, Enter carimba ou preenche</translation>
    </message>
</context>
<context>
    <name>crayonix::FrameStrip</name>
    <message>
        <source>Frame %1</source>
        <translation>Quadro %1</translation>
    </message>
</context>
<context>
    <name>crayonix::GalleryDialog</name>
    <message>
        <source>My Drawings</source>
        <translation>Meus desenhos</translation>
    </message>
    <message>
        <source>No drawings yet.
Draw something and press Save!</source>
        <translation>Ainda não há desenhos.
Desenhe algo e clique em Salvar!</translation>
    </message>
</context>
<context>
    <name>crayonix::GalleryFileDialogs</name>
    <message>
        <source>The drawings folder %1 cannot be written, so the drawing was not saved. It stays here; ask a grown-up for help.</source>
        <translation>Não é possível gravar na pasta de desenhos %1, então o desenho não foi salvo. Ele continua aqui; peça ajuda a um adulto.</translation>
    </message>
</context>
<context>
    <name>crayonix::HoldToClosePanel</name>
    <message>
        <source>To close Crayonix, hold the button down for two seconds.</source>
        <translation>Para fechar o Crayonix, segure o botão por dois segundos.</translation>
    </message>
    <message>
        <source>Hold to close</source>
        <translation>Segure para fechar</translation>
    </message>
    <message>
        <source>Go on drawing</source>
        <translation>Continuar desenhando</translation>
    </message>
</context>
<context>
    <name>crayonix::MainWindow</name>
    <message>
        <source>More</source>
        <translation>Mais</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Menos</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Desenhar</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>Carimbo</translation>
    </message>
    <message>
        <source>Multi color</source>
        <translation>Colorido</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Espelho</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Do seu jeito</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Grab color</source>
        <translation>Pegar cor</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparência</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Quantos</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Duplo</translation>
    </message>
    <message>
        <source>Show Lines</source>
        <translation>Mostrar linhas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Five letters at most: the right column is narrow.</extracomment>
        <translation>Folha</translation>
    </message>
    <message>
        <source>Pen</source>
        <extracomment>Five letters at most: the right column is narrow.</extracomment>
        <translation>Lápis</translation>
    </message>
    <message>
        <source>Noise</source>
        <extracomment>Five letters at most: the right column is narrow.</extracomment>
        <translation>Grão</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Five letters at most: the right column is narrow.</extracomment>
        <translation>Filme</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Five letters at most: the right column is narrow.</extracomment>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Ways to draw</source>
        <translation>Formas de desenhar</translation>
    </message>
</context>
<context>
    <name>crayonix::PageGallery</name>
    <message>
        <source>New Page</source>
        <translation>Nova página</translation>
    </message>
    <message>
        <source>No pages to colour in were found.</source>
        <translation>Nenhuma página para colorir foi encontrada.</translation>
    </message>
</context>
<context>
    <name>crayonix::PictureGallery</name>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Move &quot;%1&quot; to the trash?</source>
        <translation>Mover &quot;%1&quot; para a lixeira?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be moved to the trash:
%2</source>
        <translation>Não foi possível mover &quot;%1&quot; para a lixeira:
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
        <translation>Seu desenho foi salvo.</translation>
    </message>
    <message>
        <source>You printed a moment ago. You can print again in %1.</source>
        <translation>Você acabou de imprimir. Poderá imprimir de novo em %1.</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Desenho</translation>
    </message>
    <message>
        <source>the printer reported an error</source>
        <translation>a impressora informou um erro</translation>
    </message>
    <message>
        <source>The picture could not be printed: %1.</source>
        <translation>Não foi possível imprimir o desenho: %1.</translation>
    </message>
    <message>
        <source>Crayonix stays open here.</source>
        <translation>O Crayonix continua aberto aqui.</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Imprimindo…</translation>
    </message>
</context>
<context>
    <name>crayonix::WindowRecovery</name>
    <message>
        <source>Crayonix was closed before your drawing was saved. Bring it back?</source>
        <translation>O Crayonix fechou antes de o seu desenho ser salvo. Quer trazê-lo de volta?</translation>
    </message>
    <message>
        <source>Crayonix cannot keep a copy of your drawing to bring it back if it closes unexpectedly. Save your drawing to keep it safe.</source>
        <translation>O Crayonix não consegue guardar uma cópia do seu desenho para trazê-lo de volta se fechar de repente. Salve o seu desenho para mantê-lo seguro.</translation>
    </message>
    <message>
        <source>Only the first part of it could be read.</source>
        <translation>Só foi possível ler a primeira parte.</translation>
    </message>
    <message>
        <source>Crayonix was closed before a drawing was saved, but the copy it kept cannot be read. Delete that copy?</source>
        <translation>O Crayonix foi fechado antes de um desenho ser salvo, mas a cópia guardada não pode ser lida. Apagar essa cópia?</translation>
    </message>
</context>
</TS>
