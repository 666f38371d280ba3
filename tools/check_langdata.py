#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Varek

"""Checks the built-in language tables and report templates byte for byte.

Usage: tools/check_langdata.py [REPO_ROOT]

Exit status 0 when every check passes, 1 otherwise. Standard library only.
"""
import os
import re
import sys

TABLES = ("cn", "tw", "en", "ru", "hu", "ua", "rs")
BOM = b"\xef\xbb\xbf"
# The Serbian table ships without a byte-order mark, all others with one.
TABLES_WITH_BOM = {"cn", "tw", "en", "ru", "hu", "ua"}

RIGHTS_NOTICE = "Copyright © 2026 Varek 版权所有"
WEB_ADDRESS = "www.varek.example"

# Which source texts each table keys, group by group; a key belongs to every table of its group.
KEY_GROUPS = [
    (('cn', 'tw', 'en', 'ru', 'hu', 'ua', 'rs'), [
        "① 选\u3000\u3000型",
        "(A)传动方式",
        "(B)型号系列",
        "(C)型号特征",
        "(D)出轴方向",
        "(E)马达方向",
        "下一步",
        "② 参数配置",
        "上一步",
        "本体负载",
        "安装位置",
        "Dx：",
        "Dy：",
        "Dz：",
        "负载位置：",
        "水平",
        "侧挂",
        "垂直",
        "系统参数",
        "导程：",
        "加速度：",
        "有效行程：",
        "质量：",
        "电机能力",
        "电机驱动",
        "最大速度：",
        "减速比：",
        "③ 计算结果",
        "数据分析图",
        "导出报告",
        "(A)详细报告",
        "(B)渲染图",
        "④ 数据图",
        "单程时间图",
        RIGHTS_NOTICE,
    ]),
    (('cn',), [
        "传动类型 - 系列 - 大小 - 滑块 - 出轴方向 - 马达",
        "全部计算",
        "本体负载计算",
        "Label",
        "UnitLabel",
        "滑台与滚珠滑块重量：",
        "电机惯量：",
        "减速机惯量：",
        "空载扭矩：",
        "电缸整体摩擦系数：",
        "皮带与皮带轮质量：",
        "1",
        "2",
        "2.2",
        "3",
        "4",
        "5",
        "6",
        "7",
        "8",
        "10",
        "恭喜您！电缸结构承载性OK！",
        "导出",
        "导出2D图",
        "导出3D图",
        "导出全部",
        WEB_ADDRESS,
    ]),
    (('cn', 'en', 'tw'), [
        "Languages",
    ]),
    (('tw', 'en', 'ru', 'hu', 'ua', 'rs'), [
        "传动类型 - 系列 - 大小 - 滑块 - 出轴方向 - 马达方向",
        "丝杆",
        "本体负载使用率：",
        "单轨丝杆型",
        "单轨皮带型",
        "标准导轨",
        "加宽导轨",
        "1P(1个导轨滑块)",
        "2P(2个导轨滑块)",
        "双轨丝杆型",
        "4P(4个导轨滑块)",
        "双轨皮带型",
        "未找到计算公式",
        "选型：",
        "重复定位精度：±",
        "计算错误，请输入正确的参数",
        "皮带",
        "本体负载计算结果：",
        "最大转速：",
        "或增大导程",
        "加速时间：",
        "单行程时间：有效行程内不能达到设定的最大速度，请尝试减少最大速度或提高加速度或降低减速比",
        "单行程时间：有效行程内不能达到设定的最大速度，请尝试减少最大速度或提高加速度",
        "单行程时间：",
        "有效行程需大于0，小于等于",
        "有效行程需大于0，小于等于3000",
        "有效行程需大于0，小于等于4000",
        "有效行程需大于0，小于等于5000",
        "有效行程需大于0，小于等于600",
        "有效行程需大于0，小于等于1200",
        "有效行程需大于0，小于等于1000",
        "偏心x必须大于等于0",
        "偏心y必须大于等于0",
        "偏心z必须大于等于0",
        "加速度必须大于0",
        "导程必须大于0",
        "最大速度必须大于0",
        "Nm，如果扭矩过大请尝试减小加速度或增大减速比",
        "Nm，如果扭矩过大请尝试减小加速度",
        "计算",
        "未选择",
        "无需输入",
        "请选择安装方向",
        "请输入偏心x值",
        "请输入偏心y值",
        "请输入偏心z值",
        "请输入加速度值",
        "导程数据获取失败",
        "请输入有效行程值",
        "请输入最大速度值",
        "请选择减速比",
        "请输入参数",
        "时间",
        "请输入数字",
        "请选择或者输入数字",
        "设计报告",
        "本体负载计算结果：%s%%，请尝试减小加速度，如果加速度已经足够小还不能满足载荷要求，请选择其他型号的电缸",
        "电机需要的扭矩：%sNm，推荐使用%sW伺服电机，如果扭矩过大请尝试减小加速度或增大减速比",
        "电机需要的扭矩：%sNm，所需电机扭矩过大，请尝试减小加速度或增大减速比",
        "电机需要的扭矩：%sNm，推荐使用%sW伺服电机，如果扭矩过大请尝试减小加速度",
        "电机需要的扭矩：%sNm，所需电机扭矩过大，请尝试减小加速度",
        "最大转速：%sr/min，电机转速大于3000r/min，请尝试减小最大速度或增大导程",
        "最大转速：%sr/min，电机转速大于3000r/min，请尝试减小最大速度",
        "最大转速：%sr/min，参数配置错误，最大速度为小于等于0",
        "最大转速：%sr/min",
        "加速时间：%ss，电机转动加速度过大，请尝试减小加速度或降低减速比或增大导程",
        "加速时间：%ss，电机转动加速度过大，请尝试减小加速度或降低减速比",
        "加速时间：%ss，电机转动加速度过大，请尝试减小加速度或增大导程",
        "加速时间：%ss，电机转动加速度过大，请尝试减小加速度",
        "单行程时间：有效行程内不能达到设定的最大速度，请尝试减少最大速度或提高加速度或降低减速比或增大导程",
        "单行程时间：有效行程内不能达到设定的最大速度，请尝试减少最大速度或提高加速度或增大导程",
        "文件保存失败",
        "*****遗漏部分********2015年11月23日 13:38:18",
        "其他",
        "限位传感器",
        "数量：",
        "无",
        "型号：",
        "速度",
        "加速度",
        "(B)预览图",
        "**************2016年5月23日 10:13:07********",
        "倒挂",
    ]),
    (('en', 'tw'), [
        "质量必须大于等于0",
        "请输入质量值",
    ]),
    (('en', 'hu', 'rs', 'tw', 'ua'), [
        "时间：%ss  速度：%sm/s  加速度：%sm/s²",
    ]),
    (('hu', 'rs', 'ru', 'ua'), [
        "负载：",
        "语言",
        "负载必须大于等于0",
        "请输入负载值",
    ]),
    (('ru',), [
        "时间：%ss  速度：%sm/s  加速度：%sm/s2",
    ]),]

SEPARATOR_KEYS = {
    "*****遗漏部分********2015年11月23日 13:38:18",
    "**************2016年5月23日 10:13:07********",
}

# Rows whose translation is fixed; every other value is free as long as the general checks pass.
QUOTED = {
    "cn": {
        "Languages": "语种",
        RIGHTS_NOTICE: RIGHTS_NOTICE,
        WEB_ADDRESS: WEB_ADDRESS,
    },
    "en": {
        "① 选\u3000\u3000型": "① Model selection",
        "② 参数配置": "② Parameter",
        "③ 计算结果": "③ Output",
        "④ 数据图": "④ Data map",
        "(A)传动方式": "(A)Drive method",
        "(D)出轴方向": "(D)Drive journal position",
        "下一步": "next",
        "未选择": "Not selected",
        "无需输入": "No need to input",
        "单轨丝杆型": "Single rail screw type",
        "加宽导轨": "Wide rail",
        "1P(1个导轨滑块)": "1P(1 pc slide block)",
        # the designation line strips exactly these English remarks
        "2P(2个导轨滑块)": "2P(2 pcs slide block)",
        "4P(4个导轨滑块)": "4P(4 pcs slide block)",
        "本体负载": "Body load",
        "负载位置：": "Loading position:",
        "导程：": "Lead:",
        "最大速度：": "Maximum speed:",
        "限位传感器": "Limit Sensor",
        "水平": "Horizontal",
        "侧挂": "Lateral",
        "垂直": "Vertical",
        "倒挂": "UpsideDown",
        "上一步": "previous",
        "计算": "Calculation",
        "请选择安装方向": "Please select the mounting direction",
        "请输入参数": "Please input the parameter",
        "数据分析图": "Data analysis chart",
        "导出报告": "Exported report",
        "(A)详细报告": "(A)Detailed report",
        "(B)预览图": "(B)Preview",
        "单程时间图": "Single way time chart",
        "时间：%ss  速度：%sm/s  加速度：%sm/s²": "Time: %ss  Speed: %sm/s  Acceleration: %sm/s²",
        "文件保存失败": "File save failed",
        "质量必须大于等于0": "mass ≥ 0",
        "未找到计算公式": "Error",
        "计算错误，请输入正确的参数": "Error",
        "选型：": "Module selection: ",
        "重复定位精度：±": "Repetive accuracy: ±",
        "Languages": "Languages",
        RIGHTS_NOTICE: "Copyright © 2026 Varek All rights reserved",
    },
    "tw": {
        "未选择": "未選擇",
    },
    "hu": {
        "(D)出轴方向": "(D)Kimenő tengely pozíciója",
        "请选择安装方向": "Kérem válasszon beépítési irányt",
    },
}

# Values in the English table that may repeat (both calculation failures read "Error").
ALLOWED_DUPLICATE_VALUES = {"en": {"Error"}}

# Simplified characters of the source texts whose Traditional form differs; none may remain in tw.
SIMPLIFIED_ONLY = set(
    "丝个为于传体侧准减动单参双号图块复够导尝带宽据报择挂荐获数无时机标满设试详语误请负败质轨转轴"
    "载输达过还选遗错间须预马驱统结细经计类装览电确征内"
)

# Latin words that may stand in the Ukrainian table: column letters, codes, units and the maker's name.
UA_LATIN_WORDS = {"A", "B", "C", "D", "E", "Dx", "Dy", "Dz", "P", "x", "y", "z", "Nm", "W", "r", "min", "s", "m", "Copyright", "Varek"}

STROKE_PREFIX = "有效行程需大于0，小于等于"
PLACEHOLDER = re.compile(r"%.")
CJK = re.compile(r"[\u2e80-\u9fff\uf900-\ufaff\uff00-\uffef]")
CYRILLIC = re.compile(r"[\u0400-\u04ff]")

HTML_TEMPLATE = [
    '<html>',
    '<head>',
    '    <meta charset="utf-8">',
    '    <title>Report</title>',
    '    <STYLE>',
    '        BODY {',
    '            SCROLLBAR-FACE-COLOR: #fcfcfc;',
    '            SCROLLBAR-HIGHLIGHT-COLOR: #6c6c90;',
    '            SCROLLBAR-SHADOW-COLOR: #fcfcfc;',
    '            SCROLLBAR-3DLIGHT-COLOR: #fcfcfc;',
    '            SCROLLBAR-ARROW-COLOR: #240024;',
    '            SCROLLBAR-TRACK-COLOR: #fcfcfc;',
    '            SCROLLBAR-DARKSHADOW-COLOR: #48486c;',
    '            SCROLLBAR-BASE-COLOR: #fcfcfc',
    '        }',
    '    </STYLE>',
    '    <script language="Javascript">',
    '        document.oncontextmenu = function() { return false; }; //屏蔽右键',
    '    </script>',
    '</head>',
    '<body style="font-family: @@family;">',
    '<div>',
    '    @@reportcontent',
    '</div>',
    '</body>',
    '</html>',
]

_TITLE_STYLE = " mso-spacerun:'yes';font-weight:bold; font-size:16.0000pt; mso-font-kerning:1.0000pt; "
MHT_TEMPLATE = [
    'MIME-version: 1.0',
    'Content-Type: multipart/related;',
    '\tboundary="----=_NextPart_000_0076_01C29953.BE473C30";',
    '\ttype="text/html"',
    'X-MimeOLE: Produced By Microsoft MimeOLE V6.00.2800.1106',
    '',
    'This is a multi-part message in MIME format.',
    '',
    '------=_NextPart_000_0076_01C29953.BE473C30',
    'Content-Type: text/html; ',
    'Content-Transfer-Encoding: quoted-printable',
    'Content-Location: file:///C:/Temp/~tmp1439387564.TMP.html',
    '',
    '<html xmlns:o=3D"urn:schemas-microsoft-com:office:office"'
    ' xmlns:w=3D"urn:schemas-microsoft-com:office:word"'
    ' xmlns=3D"http://www.w3.org/TR/REC-html40">',
    '<head>',
    '    <meta http-equiv=3DContent-Type  content=3D"text/html; charset=3Dutf-8" >',
    '    <title>@@Title</title>',
    '    <!--[if gte mso 9]><xml>',
    '        <w:WordDocument>',
    '            <w:BrowserLevel>MicrosoftInternetExplorer4</w:BrowserLevel>',
    '            <w:DisplayHorizontalDrawingGridEvery>0</w:DisplayHorizontalDrawingGridEvery>',
    '            <w:DisplayVerticalDrawingGridEvery>2</w:DisplayVerticalDrawingGridEvery>',
    '            <w:DocumentKind>DocumentNotSpecified</w:DocumentKind>',
    '            <w:DrawingGridVerticalSpacing>7.8</w:DrawingGridVerticalSpacing>',
    '            <w:PunctuationKerning/>',
    '            <w:View>Print</w:View>',
    '            <w:Compatibility>',
    '                <w:DontGrowAutofit/>',
    '                <w:BalanceSingleByteDoubleByteWidth/>',
    '                <w:DoNotExpandShiftReturn/>',
    '                <w:UseFELayout/>',
    '            </w:Compatibility>',
    '            <w:Zoom>0</w:Zoom>',
    '        </w:WordDocument>',
    '    </xml><![endif]-->',
    '    </head>',
    '<body>',
    '    <!--StartFragment-->',
    '    <div style=3D"font-family:\'@@FontFamily\';">',
    '        <p>',
    '<span style=3D"' + _TITLE_STYLE + '">@@Title</span>'
    '<span style=3D"' + _TITLE_STYLE + '"><o:p></o:p></span>',
    '\t</p>',
    '        @@reportcontent',
    '    </div>',
    '    <!--EndFragment-->',
    '</body>',
    '</html>',
    '',
    '@@png',
]


class Checker:
    def __init__(self):
        self.failures = []
        self.passed = 0

    def check(self, ok, what):
        if ok:
            self.passed += 1
        else:
            self.failures.append(what)
        return ok


def expected_keys(table):
    keys = []
    for tables, group_keys in KEY_GROUPS:
        if table in tables:
            keys.extend(group_keys)
    return keys


def check_text_file(c, path, want_bom):
    """Reads a CR LF text file; returns its lines (without the final empty piece) or None."""
    name = os.path.relpath(path)
    if not c.check(os.path.isfile(path), name + ": file missing"):
        return None
    data = open(path, "rb").read()
    has_bom = data.startswith(BOM)
    c.check(has_bom == want_bom, "%s: byte-order mark %s" % (name, "missing" if want_bom else "must not be there"))
    if has_bom:
        data = data[len(BOM):]
    c.check(BOM not in data, name + ": byte-order mark inside the text")
    lone_cr = len(re.findall(rb"\r(?!\n)", data))
    lone_lf = len(re.findall(rb"(?<!\r)\n", data))
    c.check(lone_cr == 0 and lone_lf == 0, "%s: %d lone CR, %d lone LF" % (name, lone_cr, lone_lf))
    c.check(data.endswith(b"\r\n"), name + ": last line not ended by CR LF")
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError as e:
        c.check(False, "%s: not UTF-8 (%s)" % (name, e))
        return None
    lines = text.split("\r\n")
    if lines and lines[-1] == "":
        lines.pop()
    return lines


def check_table(c, root, table):
    path = os.path.join(root, "resources", "lang", table + ".txt")
    lines = check_text_file(c, path, table in TABLES_WITH_BOM)
    if lines is None:
        return 0
    entries = []
    for number, line in enumerate(lines, 1):
        if c.check("=" in line, "%s.txt line %d: not a key=value line: %r" % (table, number, line)):
            key, value = line.split("=", 1)
            entries.append((key, value))
    keys = [k for k, _ in entries]
    values = dict()
    for key, value in entries:
        c.check(key not in values, "%s: duplicate key %r" % (table, key))
        values.setdefault(key, value)

    want = expected_keys(table)
    missing = [k for k in want if k not in values]
    extra = [k for k in keys if k not in set(want)]
    c.check(not missing, "%s: missing keys %r" % (table, missing))
    c.check(not extra, "%s: keys that do not belong here %r" % (table, extra))
    c.check(len(entries) == len(want), "%s: %d entries, expected %d" % (table, len(entries), len(want)))

    for key, value in QUOTED.get(table, {}).items():
        c.check(values.get(key) == value, "%s: %r must read %r, reads %r" % (table, key, value, values.get(key)))

    seen_values = {}
    for key, value in entries:
        where = "%s: %r -> %r" % (table, key, value)
        if key in SEPARATOR_KEYS:
            c.check(value == "", where + ": separator value must be empty")
            continue
        c.check(value != "", where + ": empty value")
        c.check(value == value.lstrip(), where + ": leading blank")
        c.check(not re.search(r"[\x00-\x1f\x7f]", value), where + ": control character")
        c.check(PLACEHOLDER.findall(key) == PLACEHOLDER.findall(value),
                where + ": placeholders differ from the key's")
        if key.startswith(STROKE_PREFIX) and key != STROKE_PREFIX:
            limit = key[len(STROKE_PREFIX):]
            c.check(re.search(r"(?<!\d)%s(?!\d)" % limit, value) is not None, where + ": stroke limit missing")
        if value in seen_values and value not in ALLOWED_DUPLICATE_VALUES.get(table, set()):
            # A repeated value would map a shown caption back to the wrong source text.
            c.check(False, where + ": same value as %r" % seen_values[value])
        seen_values.setdefault(value, key)
        check_script(c, table, key, value, where)
    return len(entries)


def check_script(c, table, key, value, where):
    if table == "cn":
        c.check(value == key or key in QUOTED["cn"], where + ": Simplified Chinese value differs from its key")
    elif table == "tw":
        stray = sorted(set(value) & SIMPLIFIED_ONLY)
        c.check(not stray, where + ": Simplified characters %r" % "".join(stray))
    else:
        c.check(not CJK.search(value), where + ": Chinese characters left")
        if table == "ua":
            plain = PLACEHOLDER.sub(" ", value)
            words = set(re.findall(r"[A-Za-z]+", plain)) - UA_LATIN_WORDS
            c.check(not words, where + ": Latin words %r" % sorted(words))
        else:
            c.check(not CYRILLIC.search(value), where + ": Cyrillic letters")
        if table == "ru":
            # Romanian takes s and t with comma below, not with cedilla.
            c.check(not re.search("[\u015e\u015f\u0162\u0163]", value), where + ": cedilla in place of comma below")


def check_template(c, root, name, expected, placeholders):
    path = os.path.join(root, "resources", "templates", name)
    lines = check_text_file(c, path, True)
    if lines is None:
        return
    c.check(len(lines) == len(expected), "%s: %d lines, expected %d" % (name, len(lines), len(expected)))
    for number, (got, want) in enumerate(zip(lines, expected), 1):
        c.check(got == want, "%s line %d: %r, expected %r" % (name, number, got, want))
    text = "\n".join(lines)
    for placeholder, count in placeholders.items():
        c.check(text.count(placeholder) == count,
                "%s: %r occurs %d times, expected %d" % (name, placeholder, text.count(placeholder), count))


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir)
    root = os.path.normpath(root)
    c = Checker()

    all_keys = [k for _, keys in KEY_GROUPS for k in keys]
    c.check(len(all_keys) == len(set(all_keys)) == 154, "key groups: %d keys, %d distinct, expected 154"
            % (len(all_keys), len(set(all_keys))))

    counts = {table: check_table(c, root, table) for table in TABLES}
    check_template(c, root, "reporthtml.html", HTML_TEMPLATE, {"@@reportcontent": 1, "@@family": 1})
    check_template(c, root, "reportmht.mht", MHT_TEMPLATE,
                   {"@@reportcontent": 1, "@@Title": 2, "@@FontFamily": 1, "@@png": 1})

    print("entries: " + ", ".join("%s %d" % (t, n) for t, n in counts.items()))
    for failure in c.failures:
        print("FAIL " + failure)
    print("%d checks passed, %d failed" % (c.passed, len(c.failures)))
    return 1 if c.failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
