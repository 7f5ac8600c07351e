#!/usr/bin/env python3
# Makes the hostile pictures and sounds of this folder: the game's own small
# click.ogg with one header field changed (its pages' checksums made right
# again, so only the field is wrong), and small BMP files of every form the
# game does not read, some of them built to overrun a careless reader.
# Usage: make_hostile.py DATA_DIR OUTPUT_DIR
import struct
import sys


def crc32_ogg(data):
    crc = 0
    for byte in data:
        crc ^= byte << 24
        for _ in range(8):
            crc = ((crc << 1) ^ 0x04C11DB7) if crc & 0x80000000 else crc << 1
            crc &= 0xFFFFFFFF
    return crc


def pages(ogg):
    """The (start, length) of every page."""
    found, at = [], 0
    while at < len(ogg):
        assert ogg[at:at + 4] == b"OggS"
        segments = ogg[at + 26]
        body = sum(ogg[at + 27:at + 27 + segments])
        length = 27 + segments + body
        found.append((at, length))
        at += length
    return found


def with_checksums(ogg):
    ogg = bytearray(ogg)
    for start, length in pages(ogg):
        ogg[start + 22:start + 26] = b"\0\0\0\0"
        ogg[start + 22:start + 26] = struct.pack("<I", crc32_ogg(ogg[start:start + length]))
    return bytes(ogg)


def with_last_granule(ogg, granule):
    ogg = bytearray(ogg)
    start, _ = pages(ogg)[-1]
    ogg[start + 6:start + 14] = struct.pack("<q", granule)
    return with_checksums(ogg)


def with_identification(ogg, offset, packed):
    ogg = bytearray(ogg)
    at = ogg.index(b"\x01vorbis") + offset
    ogg[at:at + len(packed)] = packed
    return with_checksums(ogg)


def with_serial(ogg, serial):
    ogg = bytearray(ogg)
    for start, _ in pages(ogg):
        ogg[start + 14:start + 18] = struct.pack("<I", serial)
    return with_checksums(ogg)


def sounds(click, dig):
    channels_at, rate_at = 11, 12
    return {
        "negative_length.ogg": with_last_granule(click, -5),
        "endless.ogg": with_last_granule(click, 2**63 - 1),
        "longer_than_held.ogg": with_last_granule(click, 20000),
        "shorter_than_held.ogg": with_last_granule(click, 100),
        "many_channels.ogg": with_identification(click, channels_at, bytes([255])),
        "rate_zero.ogg": with_identification(click, rate_at, struct.pack("<I", 0)),
        "rate_huge.ogg": with_identification(click, rate_at, struct.pack("<I", 2**32 - 1)),
        "chained.ogg": click + with_serial(dig, 0x5EED),
        "spliced.ogg": click + dig,
    }


def bmp(width, height, bits, compression=0, pixels=b"", palette=b"", info_bytes=40, pixels_at=None):
    info = struct.pack("<IiiHHIIiiII", info_bytes, width, height, 1, bits, compression, len(pixels), 2835, 2835,
                       len(palette) // 4, 0)
    info = info.ljust(info_bytes, b"\0")[:max(info_bytes, 12)]
    if pixels_at is None:
        pixels_at = 14 + len(info) + len(palette)
    body = info + palette
    body = body.ljust(pixels_at - 14, b"\0") + pixels
    return b"BM" + struct.pack("<IHHI", 14 + len(body), 0, 0, pixels_at) + body


def pictures():
    palette = b"".join(bytes([k, k, k, 0]) for k in range(256))
    # Runs far longer than the 4 x 4 picture, then a delta far beyond it.
    rle_overrun = bytes([255, 7] * 64 + [0, 2, 200, 200] + [255, 9] * 16 + [0, 1])
    return {
        "tall.bmp": bmp(64, -2147483647, 24, pixels=bytes(100)),
        "rle8_overrun.bmp": bmp(4, 4, 8, 1, rle_overrun, palette),
        "rle4_overrun.bmp": bmp(4, 4, 4, 2, rle_overrun, palette[:64]),
        "eight_bit.bmp": bmp(4, 4, 8, 0, bytes(16), palette),
        "one_bit.bmp": bmp(32, 2, 1, 0, bytes(8), palette[:8]),
        "sixteen_bit.bmp": bmp(2, 2, 16, 0, bytes(8)),
        "thirty_two_bit.bmp": bmp(2, 2, 32, 0, bytes(16)),
        "bit_fields.bmp": bmp(2, 2, 32, 3, bytes(16), struct.pack("<III", 0xFF0000, 0xFF00, 0xFF)),
        "top_down.bmp": bmp(2, -2, 24, 0, bytes(16)),
        "os2_header.bmp": bmp(2, 2, 24, 0, bytes(48), info_bytes=12),
        "v5_header.bmp": bmp(2, 2, 24, 0, bytes(16), info_bytes=124),
        "pixels_elsewhere.bmp": bmp(2, 2, 24, 0, bytes(16), pixels_at=70),
        "no_width.bmp": bmp(0, 2, 24, 0, bytes(16)),
        "too_wide.bmp": bmp(16385, 1, 24, 0, bytes(16)),
        "cut_short.bmp": bmp(8, 8, 24, 0, bytes(100)),
        "not_a_bmp.bmp": b"GIF89a" + bytes(60),
    }


def main():
    data, out = sys.argv[1], sys.argv[2]
    click = open(f"{data}/click.ogg", "rb").read()
    dig = open(f"{data}/dig.ogg", "rb").read()
    for name, content in {**sounds(click, dig), **pictures()}.items():
        with open(f"{out}/{name}", "wb") as f:
            f.write(content)


main()
