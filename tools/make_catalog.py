#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Varek

"""Writes resources/catalog.xml, the built-in product catalog.

The catalog is product data: five levels (drive type, series, variant, shaft exit,
motor direction). Keeping it as tables here makes a review against the product
sheets easy; the XML itself is what the program ships.
"""
import sys
from pathlib import Path

PH = "无需输入"  # placeholder level: no choice for this series

DRIVE_TYPES = [(1, "单轨丝杆型", "19s", "1"), (2, "双轨丝杆型", "22s", "0"),
               (3, "单轨皮带型", "20s", "0"), (4, "双轨皮带型", "21s", "0")]

# drive type, series ID, caption, ImgPath, [(variant ID, caption, ImgPath, PXPath)], leaf pictures MS/ML/MR/MD
SCREW = [
    (1, 1, "KBF50", "94s", [(2, "加宽导轨", "35s", "20x")], ["89s", "87s", "88s", "86s"]),
    (1, 2, "KBF65", "95s", [(2, "加宽导轨", "35s", "21x")], ["93s", "91s", "92s", "90s"]),
    (1, 3, "KBE100", "15s", [(1, "1P(1个导轨滑块)", "36s", "15x"), (2, "2P(2个导轨滑块)", "37s", "15x")], ["77s", "75s", "76s", "74s"]),
    (1, 4, "KBF100", "16s", [(1, "1P(1个导轨滑块)", "36s", "16x"), (2, "2P(2个导轨滑块)", "37s", "16x")], ["73s", "71s", "72s", "70s"]),
    (2, 1, "KBE110", "97s", [(1, "4P(4个导轨滑块)", "39s", "23x")], ["85s", "83s", "84s", "82s"]),
    (2, 2, "KBF110", "102s", [(1, "4P(4个导轨滑块)", "39s", "28x")], ["85s", "83s", "84s", "82s"]),
    (2, 3, "KBE135", "18s", [(1, "2P(2个导轨滑块)", "38s", "18x"), (2, "4P(4个导轨滑块)", "39s", "12x")], ["85s", "83s", "84s", "82s"]),
    (2, 4, "KBF135", "14s", [(1, "2P(2个导轨滑块)", "38s", "14x"), (2, "4P(4个导轨滑块)", "39s", "14x")], ["81s", "79s", "80s", "78s"]),
    (2, 5, "KBE170", "98s", [(1, "4P(4个导轨滑块)", "39s", "24x")], ["85s", "83s", "84s", "82s"]),
    (2, 6, "KBF170", "96s", [(1, "4P(4个导轨滑块)", "39s", "22x")], ["81s", "79s", "80s", "78s"]),
]
MOTORS = ["MS", "ML", "MR", "MD"]

E29 = ["29s", "30s", "31s", "32s", "33s"]
E107 = ["107s", "108s", "109s", "110s", "111s", "112s"]
# drive type, series ID, caption, ImgPath, exit pictures, PXPath
BELT_EXITS = [
    (3, 1, "NRE40", "69s", ["66s", "67s", "68s"], "19x"),
    (3, 2, "NRE60/NRF60", "9s", E29, "9x"),
    (3, 3, "NRE80/NRF80", "11s", E29, "9x"),
    (3, 4, "NRE100/NRF100", "10s", E29, "10x"),
    (3, 5, "NRE60-L/NRF60-L", "9s", E29, "9x"),
    (3, 6, "NRE80-L/NRF80-L", "11s", E29, "9x"),
    (3, 7, "NRE100-L/NRF100-L", "10s", E29, "10x"),
    (3, 8, "NRW60", "101s", ["105s", "106s"], "27x"),
    (4, 7, "VGE80/VGF80", "11s", E107, "9x"),
    (4, 8, "VGE100/VGF100", "10s", E107, "10x"),
    (4, 9, "VGE80-L/VGF80-L", "11s", E107, "9x"),
    (4, 10, "VGE100-L/VGF100-L", "10s", E107, "10x"),
]
KD = [(1, "KDE110", "104s", "30x"), (2, "KDF110", "103s", "29x"), (3, "KDE135", "17s", "17x"),
      (4, "KDF135", "13s", "13x"), (5, "KDE170", "100s", "26x"), (6, "KDF170", "99s", "25x")]
KD_EXIT_PICS = ["60s", "61s", "62s", "63s", "64s", "65s"]

CHECKED_SERIES = {"KBF50", "KBE110", "KBF110"}


def attrs(id_, caption, checked, img=None, px=None):
    s = f'ID="{id_}" Caption="{caption}" Checked="{checked}"'
    if img:
        s += f' ImgPath="{img}"'
    if px:
        s += f' PXPath="{px}"'
    return s


def build():
    out = ['<?xml version="1.0" encoding="utf-8"?>', "<Database>"]
    for a_id, a_cap, a_img, a_chk in DRIVE_TYPES:
        out.append(f"  <ItemA {attrs(a_id, a_cap, a_chk, a_img)}>")
        series = []
        for dt, b_id, cap, img, variants, leaves in SCREW:
            if dt == a_id:
                series.append((b_id, "screw", (cap, img, variants, leaves)))
        for dt, b_id, cap, img, exits, px in BELT_EXITS:
            if dt == a_id:
                series.append((b_id, "belt", (cap, img, exits, px)))
        if a_id == 4:
            for b_id, cap, img, px in KD:
                series.append((b_id, "kd", (cap, img, px)))
        series.sort(key=lambda s: s[0])
        for b_id, kind, data in series:
            cap = data[0]
            out.append(f"    <ItemB {attrs(b_id, cap, '1' if cap in CHECKED_SERIES else '0', data[1])}>")
            if kind == "screw":
                _, _, variants, leaves = data
                for c_id, c_cap, c_img, px in variants:
                    wide = c_cap == "加宽导轨"
                    out.append(f"      <ItemC {attrs(c_id, c_cap, '1' if wide else '0', c_img)}>")
                    out.append(f"        <ItemD {attrs(1, PH, '0')}>")
                    for e_id, (m, pic) in enumerate(zip(MOTORS, leaves), start=1):
                        chk = "1" if wide and m == "MS" else "0"
                        out.append(f"          <ItemE {attrs(e_id, m, chk, pic, px)}></ItemE>")
                    out.append("        </ItemD>")
                    out.append("      </ItemC>")
            elif kind == "belt":
                _, _, exits, px = data
                out.append(f"      <ItemC {attrs(1, PH, '0')}>")
                for d_id, pic in enumerate(exits, start=1):
                    out.append(f"        <ItemD {attrs(d_id, f'D0{d_id}', '0', pic)}>")
                    out.append(f"          <ItemE {attrs(1, PH, '0', None, px)}></ItemE>")
                    out.append("        </ItemD>")
                out.append("      </ItemC>")
            else:
                _, _, px = data
                out.append(f"      <ItemC {attrs(2, '4P(4个导轨滑块)', '0', '41s')}>")
                out.append(f"        <ItemD {attrs(1, PH, '0')}>")
                for e_id, pic in enumerate(KD_EXIT_PICS, start=1):
                    chk = "1" if e_id == 1 else "0"
                    out.append(f"          <ItemE {attrs(e_id, f'D0{e_id}', chk, pic, px)}></ItemE>")
                out.append("        </ItemD>")
                out.append("      </ItemC>")
            out.append("    </ItemB>")
        out.append("  </ItemA>")
    out.append("</Database>")
    return "\r\n".join(out) + "\r\n"


if __name__ == "__main__":
    target = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "resources" / "catalog.xml")
    target.write_bytes(build().encode("utf-8"))
    print(f"wrote {target}")
