# Makes the corpus again; the fuzz_* files are copies of fuzz/corpus/script.
# Writes the scripts of the renderer's regression corpus (seeded, so the files are stable).
import random, os
out = os.path.dirname(os.path.abspath(__file__))
def num(r, lo, hi, frac=0.15):
    v = r.randint(lo, hi)
    if r.random() < frac:
        return "%.3f" % (v + r.random())
    return str(v)
def color(r):
    return str(r.choice([0, 255, 65280, 16711680, 16777215, r.randint(0, 16777215)]))
def gesture(r, w, h):
    lines = ["Break"]
    kind = r.random()
    if kind < 0.5:
        x, y = r.randint(-20, w + 20), r.randint(-20, h + 20)
        c, width = color(r), str(r.choice([0, 1, 2, 3, 5, 8, 13, 19, 30, 60]))
        for _ in range(r.randint(1, 30)):
            nx, ny = x + r.randint(-25, 25), y + r.randint(-25, 25)
            lines.append("Line(%d,%d,%d,%d:%s:%s);" % (x, y, nx, ny, c, width))
            x, y = nx, ny
    elif kind < 0.65:
        for _ in range(r.randint(1, 6)):
            lines.append("Stamp(%s,%s:%d:%d);" % (num(r, -10, w + 10), num(r, -10, h + 10), r.randint(0, 19), r.randint(5, 50)))
    elif kind < 0.8:
        for _ in range(r.randint(1, 4)):
            lines.append("Ellipse(%s,%s,%s,%s:%d:%s:%d);" % (num(r, 0, w), num(r, 0, h), num(r, 0, 200), num(r, 0, 150), r.randint(-360, 360), color(r), r.choice([1, 2, 5, 9, 20])))
    elif kind < 0.9:
        lines.append("Fill(%d,%d:%s);" % (r.randint(0, w - 1), r.randint(0, h - 1), color(r)))
    else:
        lines += ["Break", "Slide"][1:] if r.random() < 0.5 else []
        lines.append("Slide")
    return lines
def random_script(seed, w=800, h=600, gestures=40):
    r = random.Random(seed)
    lines = []
    for _ in range(gestures):
        lines += gesture(r, w, h)
    return lines
hostile = [
    "line ( 10 , 20 , 30 , 40 : 0 : 5 );", "LINE(1,2,3,4:255:5);", "Line(2147483648,10,-2147483649,10:255:3);",
    "Ellipse(-2147483648,-2147483648,-2147483648,-2147483648:15:0:1);", "Ellipse(30,20,-40,-2147483648:1e300:255:3);",
    "Stamp(30,20:3:-2147483648);", "Stamp(5,5:3:abc);", "Stamp(5,5:3);", "Stamp(400,300:25:20);", "Stamp(400,300:-1:20);",
    "Fill(30,20:-2147483648);", "Line(1,1,1e308,-1e308,255,99999999)", "Stamp(::::)", "Line(1,2,3,4:255.0:5);",
    "Break", "nan", "Line(nan,inf,-inf,1e-400:1:1);", "", "   ", "Break ", " Break", "Slide", "slide", "SLIDE",
    "Line(12.5,13.5,100.5,101.5:255:4.5);", "Line(1e2,2E2,3e+2,4e-0:16711680:7);", "Ellipse(400,300,100,50:45:255:3);",
    "Ellipse(400,300,0,0:0:255:9);", "Ellipse(400,300,300,1:91:65280:1);", "Line(0,0,799,599:0:0);", "Line(0,0,799,599:0:-5);",
    "Line(100,100,100,100:255:40);", "Fill(-1,-1:255);", "Fill(800,600:255);", "Fill(5,5:16777216);", "Fill(5,5:99999999999);",
    "Line(,,,:,:,);", "Line((((((((", "))))", "Ellipse(1,2,3,4,5,6,7,8,9,10,11,12);", "Stamp(1,2,3,4,5,6,7);",
    "Line(-0,-0,+5,+5:255:3);", "Line(0x10,010,1.,.5:255:3);", "Line( 5 , 5 , 50 , 50 : 65280 : 3 ) ;garbage",
    "Fill(10,10:0);", "Line(10,10,300,10:255:1000);", "Stamp(400,300:19:100000);", "Ellipse(400,300,1e9,1e9:0:255:3);",
    "Line(3,4,5,6:255:5);\u00e9", "\u00fcber(1,2);",
]
def write(name, lines, crlf=False):
    end = "\r\n" if crlf else "\n"
    with open(os.path.join(out, name), "w", encoding="utf-8", newline="") as f:
        f.write(end.join(lines) + end)
for i in range(12):
    write("random_%02d.txt" % i, random_script(1000 + i, gestures=20 + 10 * i))
write("hostile.txt", hostile)
with open(os.path.join(out, "hostile.txt"), "ab") as f:  # bytes no text editor keeps
    f.write(b"Line(1,2,\xff\xfe,4:255:5);\n\x00Break\nFill(3,3:255);\x00\n")
write("hostile_crlf.txt", hostile[:20], crlf=True)
mixed = []
r = random.Random(7)
for i in range(30):
    mixed += gesture(r, 800, 600)
    if i % 5 == 4: mixed += ["Break", "Slide"]
    if i % 7 == 3: mixed.append(r.choice(hostile))
write("frames_mixed.txt", mixed)
open(os.path.join(out, "empty.txt"), "w").close()
write("only_breaks.txt", ["Break"] * 30)
write("slides_at_ends.txt", ["Slide", "Break", "Line(10,10,500,400:255:9);", "Break", "Slide", "Break", "Slide"])
write("fill_first.txt", ["Fill(1,1:65280);"] + random_script(99, gestures=10))
