#!/usr/bin/env python3
"""Writes the journal fuzzer's seeds (fuzz/corpus/journal/) and the crafted journals that once
broke the reader (fuzz/regressions/journal/), in the format of recovery/journal_format.h.
Run from the top of the tree; it writes every file as committed."""
import os
import struct
import zlib


def number(v):
    out = bytearray()
    while True:
        out.append((v & 0x7F) | (0x80 if v > 0x7F else 0))
        v >>= 7
        if not v:
            return bytes(out)


def text(b):
    return number(len(b)) + b


def lines(ls):
    return number(len(ls)) + b"".join(text(l) for l in ls)


def record(kind, payload):
    framed = struct.pack("<I", len(payload)) + bytes([kind]) + payload
    return framed + struct.pack("<I", zlib.crc32(framed))


HEADER = b"CRXJRNL\x01"
MODIFIED, BACKGROUND = 1, 2


def snapshot(w, h, script, undo=0, name=b"", bg=None, flags=MODIFIED):
    flags |= BACKGROUND if bg else 0
    return record(1, number(flags) + number(w) + number(h) + number(undo) + text(name) +
                  (bg or b"") + lines(script))


def background(path, w, h, checksum, copy):
    return text(path) + number(w) + number(h) + number(checksum) + text(copy)


def png(w, h, rgb):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    rows = b"".join(b"\x00" + bytes(rgb) * w for _ in range(h))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def white_checksum(w, h):
    # PixelChecksum: CRC-32 of the RGB32 pixels row by row.
    return zlib.crc32(b"\xff" * 4 * w * h)


STROKE = [b"Break", b"Line(10,10,60,40:255:5);", b"Line(60,40,90,20:255:5);",
          b"Break", b"Ellipse(100,80,30,20:15:65280:3);", b"Break", b"Stamp(150,60:4:20);",
          b"Break", b"Fill(5,200:16711680);"]
WHITE_4X3 = background(b"4x3", 4, 3, white_checksum(4, 3), b"")

seeds = {
    "strokes": HEADER + snapshot(320, 240, STROKE[:3]) + record(2, number(3) + lines(STROKE[3:5])) +
    record(3, number(2)) + record(4, b"") + record(2, number(3) + lines(STROKE[5:])),
    "every_kind": HEADER + snapshot(320, 240, STROKE) + record(3, number(1)) + record(4, b"") +
    record(5, number(320) + number(240) + text(b"rotate:2")) +
    record(5, number(320) + number(240) + text(b"move:-10,0")) +
    record(6, number(200) + number(150) + lines([b"Fill(1,1:255);"])) +
    record(7, number(BACKGROUND) + number(4) + number(3) + text(b"4x3") + WHITE_4X3 + lines([])) +
    record(2, number(0) + lines(STROKE[:3])) + record(11, text(png(4, 3, (255, 255, 255)))) +
    record(10, b"") + record(8, number(100) + number(90)) + record(9, text(b"saved.png")),
    "picture_with_copy": HEADER + snapshot(
        4, 3, STROKE[:3], name=b"4x3",
        bg=background(b"elsewhere.png", 4, 3, white_checksum(4, 3), png(4, 3, (255, 255, 255)))),
    "cut_record": (HEADER + snapshot(320, 240, STROKE) + record(2, number(9) + lines(STROKE)))[:-7],
}

regressions = {
    # Every transform rewrites every line: read whole, this took the square of its size.
    "transforms_of_many_lines": HEADER + snapshot(
        320, 240, [b"Line(%d,%d,%d,%d:255:3);" % (i % 300, i % 200, 20 + i % 250, 30 + i % 170)
                   for i in range(1000)]) +
    record(5, number(320) + number(240) + text(b"flip-h")) * 400,
    # 2^26 x 1 passes the pixel count, but Qt makes no row that wide.
    "canvas_67108864x1": HEADER + snapshot(67108864, 1, STROKE),
    # Lines before any record gave the drawing a canvas.
    "append_before_any_canvas": HEADER + record(2, number(0) + lines(STROKE)),
    # A copy of the picture under the strokes that does not decode, while its file does.
    "damaged_background_copy": HEADER + snapshot(
        4, 3, STROKE[:3], bg=background(b"4x3", 4, 3, white_checksum(4, 3), b"not a picture")),
}

for folder, files in (("fuzz/corpus/journal", seeds), ("fuzz/regressions/journal", regressions)):
    os.makedirs(folder, exist_ok=True)
    for name, data in files.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)
