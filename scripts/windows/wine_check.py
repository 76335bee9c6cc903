#!/usr/bin/env python3
"""Helpers of the Wine stage: compare two renders, make a bank of hard values,
judge editor captures.

  wine_check.py wavdiff A.wav B.wav TOLERANCE   max |a - b| over all samples; fails above TOLERANCE
  wine_check.py samevalues A.chunk B.chunk      the banks' numeric values are the same floats
  wine_check.py hardbank IN.chunk OUT.chunk      IN's bank with every value replaced by a text
                                                 whose rounding to float is easy to get wrong
  wine_check.py picture A.png WIDTH HEIGHT      A is WIDTH x HEIGHT and a real picture: many
                                                 colours, not mostly white or black
  wine_check.py picturediff A.png B.png TOL     same size, mean |a - b| of every channel <= TOL
"""
import random
import re
import struct
import sys
import zlib


def read_wav(path):
    data = open(path, "rb").read()
    if data[:4] != b"RIFF" or data[8:12] != b"WAVE":
        raise SystemExit(f"{path}: not a WAV file")
    pos, fmt, body = 12, None, None
    while pos + 8 <= len(data):
        tag, size = data[pos:pos + 4], struct.unpack_from("<I", data, pos + 4)[0]
        chunk = data[pos + 8:pos + 8 + size]
        if tag == b"fmt ":
            fmt = struct.unpack_from("<HHIIHH", chunk)
        elif tag == b"data":
            body = chunk
        pos += 8 + size + (size & 1)
    if fmt is None or body is None:
        raise SystemExit(f"{path}: no format or data chunk")
    tag, channels, rate, _, _, bits = fmt
    if tag != 3 or bits != 32:
        raise SystemExit(f"{path}: expected 32-bit float samples")
    return channels, rate, struct.unpack(f"<{len(body) // 4}f", body)


def wavdiff(a, b, tolerance):
    ca, ra, sa = read_wav(a)
    cb, rb, sb = read_wav(b)
    if (ca, ra, len(sa)) != (cb, rb, len(sb)):
        print(f"layout differs: {ca}ch {ra}Hz {len(sa)} vs {cb}ch {rb}Hz {len(sb)}")
        return 1
    worst, at = 0.0, 0
    for i, (x, y) in enumerate(zip(sa, sb)):
        d = abs(x - y)
        if d != d:  # NaN on one side only
            d = float("inf")
        if d > worst:
            worst, at = d, i
    peak = max(abs(x) for x in sa)
    print(f"max difference {worst:.3g} at frame {at // ca} (peak {peak:.3g}, tolerance {tolerance:g})")
    return 0 if worst <= tolerance else 1


def chunk_xml(path):
    data = open(path, "rb").read()
    magic, length = struct.unpack_from("<II", data)
    return magic, data[8:8 + length].decode("utf-8")


NUMERIC = re.compile(r'(\w+)="([0-9+-][0-9.eE+-]*)"')


def samevalues(a, b):
    # Values written by the plug-in are exact decimal forms of floats, so the
    # nearest double rounds to the float without a second rounding.
    def values(path):
        return {k: struct.unpack("<f", struct.pack("<f", float(v)))[0]
                for k, v in NUMERIC.findall(chunk_xml(path)[1]) if k not in ("Version", "No")}
    va, vb = values(a), values(b)
    if len(va) < 128 * 128:
        print(f"{a}: only {len(va)} values")
        return 1
    differ = [k for k in va if struct.pack("<f", va[k]) != struct.pack("<f", vb.get(k, float("nan")))]
    for k in differ[:5]:
        print(f"  {k}: {va[k]!r} became {vb.get(k)!r}")
    print(f"{len(va)} values, {len(differ)} differ")
    return 0 if not differ else 1


def hard_texts(rng):
    """Decimal texts of values in 0..1 whose correct float is hard to reach:
    exact midpoints between neighbouring floats (ties to even), values a hair
    either side of a midpoint, and short decimals as people type them."""
    while True:
        kind = rng.randrange(4)
        # a float in [2^-20, 1) and its upper neighbour
        f = struct.unpack("<f", struct.pack("<I", rng.randrange(0x35800000, 0x3F800000)))[0]
        bits = struct.unpack("<I", struct.pack("<f", f))[0]
        g = struct.unpack("<f", struct.pack("<I", bits + 1))[0]
        mid = (f + g) / 2  # exact in double
        if kind == 0:
            yield repr(mid) if rng.randrange(2) else f"{mid:.25g}"
        elif kind == 1:
            # the midpoint written to 30 digits, then nudged in the last one
            text = f"{mid:.30f}".rstrip("0")
            last = int(text[-1])
            nudged = text[:-1] + str(min(9, last + 1) if rng.randrange(2) else max(0, last - 1))
            yield nudged + "1" if nudged == text else nudged
        elif kind == 2:
            yield f"{rng.random():.{rng.randrange(1, 8)}f}"
        else:
            yield f"{f:.9g}"


def hardbank(src, dst):
    magic, xml = chunk_xml(src)
    rng = random.Random(11)
    texts = hard_texts(rng)
    # every numeric attribute except the catalogue numbers and the version
    def replace(m):
        if m.group(1) in ("Version", "No"):
            return m.group(0)
        return f'{m.group(1)}="{next(texts)}"'
    xml = NUMERIC.sub(replace, xml)
    body = xml.encode("utf-8")
    open(dst, "wb").write(struct.pack("<II", magic, len(body)) + body + b"\0")
    return 0


def read_png(path):
    """(width, height, rows of RGB bytes) of an 8-bit, non-interlaced RGB or RGBA PNG."""
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise SystemExit(f"{path}: not a PNG file")
    pos, header, idat = 8, None, []
    while pos + 8 <= len(data):
        size, tag = struct.unpack_from(">I4s", data, pos)
        body = data[pos + 8:pos + 8 + size]
        if tag == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif tag == b"IDAT":
            idat.append(body)
        elif tag == b"IEND":
            break
        pos += 12 + size
    if header is None:
        raise SystemExit(f"{path}: no header")
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace != 0:
        raise SystemExit(f"{path}: expected 8-bit RGB or RGBA, not interlaced")
    bpp = 3 if colour == 2 else 4
    raw = zlib.decompress(b"".join(idat))
    stride = width * bpp
    if len(raw) != height * (stride + 1):
        raise SystemExit(f"{path}: {len(raw)} bytes of image data, expected {height * (stride + 1)}")
    rows, prev = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        if kind == 1:
            for i in range(bpp, stride):
                line[i] = (line[i] + line[i - bpp]) & 255
        elif kind == 2:
            for i in range(stride):
                line[i] = (line[i] + prev[i]) & 255
        elif kind == 3:
            for i in range(stride):
                left = line[i - bpp] if i >= bpp else 0
                line[i] = (line[i] + ((left + prev[i]) >> 1)) & 255
        elif kind == 4:
            for i in range(stride):
                a = line[i - bpp] if i >= bpp else 0
                b, c = prev[i], (prev[i - bpp] if i >= bpp else 0)
                pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        elif kind != 0:
            raise SystemExit(f"{path}: unknown row filter {kind}")
        rows.append(bytes(line) if bpp == 3 else bytes(v for i, v in enumerate(line) if i % 4 != 3))
        prev = line
    return width, height, rows


def picture(path, width, height):
    w, h, rows = read_png(path)
    pixels = [row[i:i + 3] for row in rows for i in range(0, len(row), 3)]
    colours = len(set(pixels))
    white = sum(1 for p in pixels if min(p) >= 250) / len(pixels)
    black = sum(1 for p in pixels if max(p) <= 5) / len(pixels)
    print(f"{w}x{h}, {colours} colours, {white:.1%} white, {black:.1%} black")
    # The editor's artwork has gradients, bitmaps and text: thousands of
    # colours. An empty, unpainted or cleared window has a handful.
    return 0 if (w, h) == (width, height) and colours >= 1000 and white < 0.5 and black < 0.5 else 1


def picturediff(a, b, tolerance):
    wa, ha, ra = read_png(a)
    wb, hb, rb = read_png(b)
    if (wa, ha) != (wb, hb):
        print(f"size differs: {wa}x{ha} vs {wb}x{hb}")
        return 1
    sums = [0, 0, 0]
    for x, y in zip(ra, rb):
        for c in range(3):
            sums[c] += sum(abs(p - q) for p, q in zip(x[c::3], y[c::3]))
    means = [s / (wa * ha) for s in sums]
    print("mean difference per channel " + " ".join(f"{m:.3f}" for m in means) + f" (tolerance {tolerance:g})")
    return 0 if max(means) <= tolerance else 1


def main(argv):
    if len(argv) == 5 and argv[1] == "wavdiff":
        return wavdiff(argv[2], argv[3], float(argv[4]))
    if len(argv) == 4 and argv[1] == "samevalues":
        return samevalues(argv[2], argv[3])
    if len(argv) == 4 and argv[1] == "hardbank":
        return hardbank(argv[2], argv[3])
    if len(argv) == 5 and argv[1] == "picture":
        return picture(argv[2], int(argv[3]), int(argv[4]))
    if len(argv) == 5 and argv[1] == "picturediff":
        return picturediff(argv[2], argv[3], float(argv[4]))
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
