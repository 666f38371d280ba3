<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>QFileDialog</name>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Details...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCalculationSheetWindow</name>
    <message>
        <source>复制为文本</source>
        <translation>Copy as text</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TConfigFrame</name>
    <message>
        <source>“%1”的值 %2 无法在参数页输入（只能输入不带符号的十进制数）。</source>
        <translation>The value %2 of &quot;%1&quot; cannot be entered on the parameter page (it takes unsigned decimals only).</translation>
    </message>
</context>
<context>
    <name>TDataGraphsFrame</name>
    <message>
        <source>保存图表</source>
        <translation>Save chart</translation>
    </message>
    <message>
        <source>图表保存为PNG或SVG；Ctrl+C 复制</source>
        <translation>Save the chart as PNG or SVG; Ctrl+C copies it</translation>
    </message>
</context>
<context>
    <name>TFastestMove</name>
    <message>
        <source>没有能通过全部校核的加速度和最大速度</source>
        <translation>No acceleration and maximum speed pass every check</translation>
    </message>
</context>
<context>
    <name>TFindDriveWindow</name>
    <message>
        <source>按负载找驱动</source>
        <translation>Find a drive by load</translation>
    </message>
    <message>
        <source>传动方式：</source>
        <translation>Drive type:</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>All</translation>
    </message>
    <message>
        <source>也显示未通过的配置及其未通过的校核</source>
        <translation>Also show failing configurations and their failed checks</translation>
    </message>
    <message>
        <source>排序：</source>
        <translation>Sort:</translation>
    </message>
    <message>
        <source>推荐顺序</source>
        <translation>Best first</translation>
    </message>
    <message>
        <source>双击一行或按回车：选用该配置，显示其计算结果</source>
        <translation>Double-click a row or press Enter: use that configuration and show its results</translation>
    </message>
    <message>
        <source>计算拒绝了 %1 个配置：%2</source>
        <translation>The calculation refuses %1 configurations: %2</translation>
    </message>
    <message>
        <source>最常未通过的校核：%1（%2 个配置）</source>
        <translation>The check that fails most often: %1 (%2 configurations)</translation>
    </message>
    <message>
        <source>所有导程和减速比</source>
        <translation>All leads and ratios</translation>
    </message>
    <message>
        <source>%1 个配置中有 %2 个能承载此负载，表中显示 %3 行。</source>
        <translation>%2 of %1 configurations carry this load case; the table shows %3 rows.</translation>
    </message>
    <message>
        <source>另有 %1 条路径未计算：其系列不能按“%2”安装。</source>
        <translation>%1 paths skipped: their series does not take the mounting “%2”.</translation>
    </message>
</context>
<context>
    <name>TFoundConfigurationModel</name>
    <message>
        <source>本体负载</source>
        <translation>Body load</translation>
    </message>
    <message>
        <source>电机扭矩</source>
        <translation>Motor torque</translation>
    </message>
    <message>
        <source>电机转速</source>
        <translation>Motor speed</translation>
    </message>
    <message>
        <source>加速时间</source>
        <translation>Acceleration time</translation>
    </message>
    <message>
        <source>单行程时间</source>
        <translation>Single stroke time</translation>
    </message>
    <message>
        <source>型号</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>传动方式</source>
        <translation>Drive type</translation>
    </message>
    <message>
        <source>型号特征</source>
        <translation>Variant</translation>
    </message>
    <message>
        <source>出轴/马达方向</source>
        <translation>Exits / motor</translation>
    </message>
    <message>
        <source>导程</source>
        <translation>Lead</translation>
    </message>
    <message>
        <source>减速比</source>
        <translation>Ratio</translation>
    </message>
    <message>
        <source>使用率</source>
        <translation>Usage</translation>
    </message>
    <message>
        <source>扭矩</source>
        <translation>Torque</translation>
    </message>
    <message>
        <source>电机</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>转速</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>单行程</source>
        <translation>Stroke</translation>
    </message>
    <message>
        <source>最大质量</source>
        <translation>Mass max</translation>
    </message>
    <message>
        <source>未通过的校核</source>
        <translation>Failed checks</translation>
    </message>
    <message>
        <source>加速度 %1 m/s²，最大速度 %2 mm/s</source>
        <translation>Acceleration %1 m/s², maximum speed %2 mm/s</translation>
    </message>
    <message>
        <source>最快单行程</source>
        <translation>Fastest stroke</translation>
    </message>
    <message>
        <source>此配置对此负载最快的单行程：不受所输入的加速度和最大速度限制，只受驱动本身限制</source>
        <translation>The fastest single stroke of the configuration for this load: not bound by the acceleration and maximum speed entered, only by the drive itself</translation>
    </message>
</context>
<context>
    <name>TMarginsBox</name>
    <message>
        <source>无可通过的值</source>
        <translation>no value passes</translation>
    </message>
    <message>
        <source>在 1/1000 至 1000 倍范围内不受限</source>
        <translation>no limit from 1/1000 to 1000 times the value</translation>
    </message>
    <message>
        <source>余量：其他条件不变时，各项单独在以下范围内，全部校核均通过</source>
        <translation>Margins, with everything else unchanged: each value alone may lie within these ranges and every check passes</translation>
    </message>
    <message>
        <source>要通过全部校核（其他条件不变，各项单独调整）：</source>
        <translation>To pass every check, with everything else unchanged (each value alone):</translation>
    </message>
</context>
<context>
    <name>TOperatingWindowChart</name>
    <message>
        <source>本体负载</source>
        <translation>Body load</translation>
    </message>
    <message>
        <source>电机扭矩</source>
        <translation>Motor torque</translation>
    </message>
    <message>
        <source>电机转速</source>
        <translation>Motor speed</translation>
    </message>
    <message>
        <source>加速时间</source>
        <translation>Acceleration time</translation>
    </message>
    <message>
        <source>有效行程</source>
        <translation>Stroke</translation>
    </message>
    <message>
        <source>全部通过</source>
        <translation>Everything passes</translation>
    </message>
    <message>
        <source>速度 %1 mm/s，加速度 %2 m/s²，单行程时间 %3 s</source>
        <translation>Speed %1 mm/s, acceleration %2 m/s², single stroke %3 s</translation>
    </message>
    <message>
        <source>速度 %1 mm/s，加速度 %2 m/s²，有效行程内达不到该速度</source>
        <translation>Speed %1 mm/s, acceleration %2 m/s², not reached within the stroke</translation>
    </message>
    <message>
        <source>；全部通过</source>
        <translation>; everything passes</translation>
    </message>
    <message>
        <source>；未通过：%1</source>
        <translation>; fails: %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>单击图中一点：以它的加速度和最大速度重新计算</source>
        <translation>Click a point to size again with its acceleration and maximum speed</translation>
    </message>
    <message>
        <source>最大速度</source>
        <translation>Maximum speed</translation>
    </message>
    <message>
        <source>输入值</source>
        <translation>Entered</translation>
    </message>
    <message>
        <source>最快 %1 s</source>
        <translation>Fastest %1 s</translation>
    </message>
</context>
<context>
    <name>TOperatingWindowDialog</name>
    <message>
        <source>最快运动：加速度 %1 m/s²，最大速度 %2 mm/s，单行程时间 %3 s</source>
        <translation>Fastest move: acceleration %1 m/s², maximum speed %2 mm/s, single stroke %3 s</translation>
    </message>
    <message>
        <source>采用最快运动</source>
        <translation>Use fastest move</translation>
    </message>
    <message>
        <source>以最快运动的加速度和最大速度重新计算</source>
        <translation>Size again with the acceleration and maximum speed of the fastest move</translation>
    </message>
    <message>
        <source>保存图表</source>
        <translation>Save chart</translation>
    </message>
    <message>
        <source>图表保存为PNG或SVG；Ctrl+C 复制</source>
        <translation>Save the chart as PNG or SVG; Ctrl+C copies it</translation>
    </message>
    <message>
        <source>工作范围</source>
        <translation>Operating window</translation>
    </message>
</context>
<context>
    <name>TQtUserDialogs</name>
    <message>
        <source>选型文件“%1”已更改。是否保存更改？</source>
        <translation>The sizing file &quot;%1&quot; has changed. Save the changes?</translation>
    </message>
</context>
<context>
    <name>TResultFrame</name>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>保存选型文件 (Ctrl+S)</source>
        <translation>Save the sizing file (Ctrl+S)</translation>
    </message>
    <message>
        <source>导出PDF</source>
        <translation>Export PDF</translation>
    </message>
    <message>
        <source>报告和数据图导出为PDF；Ctrl+P 打印</source>
        <translation>The report and the chart as PDF; Ctrl+P prints</translation>
    </message>
    <message>
        <source>工作范围</source>
        <translation>Operating window</translation>
    </message>
    <message>
        <source>速度与加速度的可行区域和最快运动</source>
        <translation>Where speed and acceleration pass, and the fastest move</translation>
    </message>
    <message>
        <source>计算过程</source>
        <translation>Calculation</translation>
    </message>
    <message>
        <source>每个结果的公式、代入的数值和所用的产品数据</source>
        <translation>Every result with its formula, its numbers and the product data used</translation>
    </message>
</context>
<context>
    <name>TSizingActions</name>
    <message>
        <source>无法打开选型文件“%1”：
%2</source>
        <translation>Cannot open the sizing file &quot;%1&quot;:
%2</translation>
    </message>
    <message>
        <source>选型文件</source>
        <translation>Sizing file</translation>
    </message>
    <message>
        <source>报告显示组件无法加载，无法生成PDF。</source>
        <translation>The report view could not be loaded; no PDF can be made.</translation>
    </message>
    <message>
        <source>打印失败</source>
        <translation>Printing failed</translation>
    </message>
    <message>
        <source>工作范围</source>
        <translation>Operating window</translation>
    </message>
    <message>
        <source>尚无计算结果：请先在参数页按“计算”。</source>
        <translation>No result yet: press &quot;Calculation&quot; on the parameter page first.</translation>
    </message>
    <message>
        <source>这不是普通文件，而是设备或管道；只能打开普通文件。</source>
        <translation>This is not a regular file but a device or a pipe; only regular files can be opened.</translation>
    </message>
    <message>
        <source>附计算过程</source>
        <translation>With the calculation sheet</translation>
    </message>
    <message>
        <source>计算过程</source>
        <translation>Calculation</translation>
    </message>
</context>
<context>
    <name>TSizingFile</name>
    <message>
        <source>传动方式</source>
        <translation>drive type</translation>
    </message>
    <message>
        <source>型号系列</source>
        <translation>series</translation>
    </message>
    <message>
        <source>型号特征</source>
        <translation>variant</translation>
    </message>
    <message>
        <source>出轴方向</source>
        <translation>shaft exit</translation>
    </message>
    <message>
        <source>马达方向</source>
        <translation>motor direction</translation>
    </message>
    <message>
        <source>选型文件含有不应有的字段“%1”。</source>
        <translation>The sizing file has a field it should not have: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>选型文件缺少字段“%1”。</source>
        <translation>The sizing file lacks the field &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>选型文件的字段“%1”应为花括号 { } 中的对象，而不是 %2。</source>
        <translation>The field &quot;%1&quot; of the sizing file must be an object in braces { }, not %2.</translation>
    </message>
    <message>
        <source>选型文件的字段“%1”应为引号中的文本，而不是 %2。</source>
        <translation>The field &quot;%1&quot; of the sizing file must be a text in quotes, not %2.</translation>
    </message>
    <message>
        <source>选型文件的字段“%1”应为数字，而不是 %2。</source>
        <translation>The field &quot;%1&quot; of the sizing file must be a number, not %2.</translation>
    </message>
    <message>
        <source>这不是选型文件：未注明“format”。</source>
        <translation>This is not a sizing file: it names no &quot;format&quot;.</translation>
    </message>
    <message>
        <source>这不是选型文件：其格式为 %1，而不是“%2”。</source>
        <translation>This is not a sizing file: its format is %1, not &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>选型文件的版本应为从 1 起的整数，而不是 %1。</source>
        <translation>The sizing file&apos;s version must be a whole number from 1 on, not %1.</translation>
    </message>
    <message>
        <source>该选型文件由更新版本的程序写入（文件版本 %1）；本程序读取版本 %2。</source>
        <translation>The sizing file was written by a newer version of the program (file version %1); this program reads version %2.</translation>
    </message>
    <message>
        <source>产品目录中没有%1“%2”；可选：%3。</source>
        <translation>The catalog has no %1 &quot;%2&quot;; it offers: %3.</translation>
    </message>
    <message>
        <source>产品目录中 %3 下没有%1“%2”；可选：%4。</source>
        <translation>The catalog has no %1 &quot;%2&quot; under %3; it offers: %4.</translation>
    </message>
    <message>
        <source>安装位置“%1”无效；选型文件可用：%2。</source>
        <translation>The position &quot;%1&quot; is not a mounting; the sizing file takes %2.</translation>
    </message>
    <message>
        <source>型号系列 %1 不支持安装位置“%2”；支持：%3。</source>
        <translation>Series %1 does not take the mounting &quot;%2&quot;; it takes: %3.</translation>
    </message>
    <message>
        <source>型号系列 %1 没有导程 %2 mm；可选：%3 mm。</source>
        <translation>Series %1 does not offer the lead %2 mm; it offers: %3 mm.</translation>
    </message>
    <message>
        <source>限位传感器数量应为 0、1、2 或 3，而不是 %1。</source>
        <translation>The number of limit sensors must be 0, 1, 2 or 3, not %1.</translation>
    </message>
    <message>
        <source>文件不存在。</source>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <source>这是文件夹，不是选型文件。</source>
        <translation>This is a folder, not a sizing file.</translation>
    </message>
    <message>
        <source>无法读取文件：%1</source>
        <translation>The file cannot be read: %1</translation>
    </message>
    <message>
        <source>文件过大，不是选型文件（超过 %1 字节）。</source>
        <translation>The file is too large to be a sizing file (more than %1 bytes).</translation>
    </message>
    <message>
        <source>文件为空。</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <source>这不是选型文件：不是 JSON 文本（第 %1 个字符处出错）。</source>
        <translation>This is not a sizing file: it is not JSON text (it goes wrong at character %1).</translation>
    </message>
    <message>
        <source>这不是选型文件：其中没有花括号 { } 中的 JSON 对象。</source>
        <translation>This is not a sizing file: it holds no JSON object in braces { }.</translation>
    </message>
    <message>
        <source>型号系列 %1 没有减速比 %2；可选减速比：%3。</source>
        <translation>Series %1 does not offer the reduction ratio %2; it offers: %3.</translation>
    </message>
    <message>
        <source>选型文件两次给出字段“%1”；每个字段只能给出一次。</source>
        <translation>The sizing file gives the field &quot;%1&quot; twice; each field may be given only once.</translation>
    </message>
    <message>
        <source>选型文件第 %1 个字符处的文本含有控制字符；换行、制表符等须写作 \n、\t。</source>
        <translation>The text of the sizing file holds a control character at character %1; line breaks, tabs and the like must be written as \n, \t.</translation>
    </message>
    <message>
        <source>选型文件的字段“%1”中的数字超出范围：数字的大小最多约为 1.8e308，非零时最少约为 4.9e-324。</source>
        <translation>The number in the field &quot;%1&quot; of the sizing file is out of range: numbers go up to about 1.8e308 in size and, unless they are 0, down to about 4.9e-324.</translation>
    </message>
    <message>
        <source>选型文件第 %1 个字符处的数字超出范围：数字的大小最多约为 1.8e308，非零时最少约为 4.9e-324。</source>
        <translation>The number at character %1 of the sizing file is out of range: numbers go up to about 1.8e308 in size and, unless they are 0, down to about 4.9e-324.</translation>
    </message>
    <message>
        <source>这不是选型文件：第 %1 个字符处不是 UTF-8 文本。</source>
        <translation>This is not a sizing file: at character %1 it is not UTF-8 text.</translation>
    </message>
    <message>
        <source>这不是选型文件：第 %1 个字符处嵌套过深。</source>
        <translation>This is not a sizing file: it is nested too deeply at character %1.</translation>
    </message>
</context>
<context>
    <name>TSizingInputs</name>
    <message>
        <source>请先选择型号。</source>
        <translation>Choose a model first.</translation>
    </message>
</context>
<context>
    <name>TSizingSheet</name>
    <message>
        <source>侧置丝杆公式</source>
        <translation>formulas for the screw beside the rail</translation>
    </message>
    <message>
        <source>竖直轴公式</source>
        <translation>vertical-axis formula</translation>
    </message>
    <message>
        <source>标准公式</source>
        <translation>standard formulas</translation>
    </message>
    <message>
        <source>本体负载</source>
        <translation>Body load</translation>
    </message>
    <message>
        <source>本体负载表第 %1 行（%2，%3）：%4</source>
        <translation>Body-load table, row %1 (%2, %3): %4</translation>
    </message>
    <message>
        <source>速度档 %1 m/s：除数 k = %2</source>
        <translation>Speed band %1 m/s: divisor k = %2</translation>
    </message>
    <message>
        <source>最大速度</source>
        <translation>maximum speed</translation>
    </message>
    <message>
        <source>加速度</source>
        <translation>acceleration</translation>
    </message>
    <message>
        <source>重力加速度</source>
        <translation>acceleration of gravity</translation>
    </message>
    <message>
        <source>速度折减除数</source>
        <translation>speed derating divisor</translation>
    </message>
    <message>
        <source>Z 向许用力</source>
        <translation>permissible force in Z</translation>
    </message>
    <message>
        <source>Y 向许用力</source>
        <translation>permissible force in Y</translation>
    </message>
    <message>
        <source>绕 Z 轴许用力矩</source>
        <translation>permissible moment about Z</translation>
    </message>
    <message>
        <source>绕 Y 轴许用力矩</source>
        <translation>permissible moment about Y</translation>
    </message>
    <message>
        <source>绕 X 轴许用力矩</source>
        <translation>permissible moment about X</translation>
    </message>
    <message>
        <source>负载质量</source>
        <translation>load mass</translation>
    </message>
    <message>
        <source>有效行程</source>
        <translation>effective stroke</translation>
    </message>
    <message>
        <source>轴自身的运动质量</source>
        <translation>moving mass of the axis itself</translation>
    </message>
    <message>
        <source>滑台附加质量</source>
        <translation>added mass of the slide</translation>
    </message>
    <message>
        <source>计算质量</source>
        <translation>mass in the calculation</translation>
    </message>
    <message>
        <source>负载偏心 Dx</source>
        <translation>load offset Dx</translation>
    </message>
    <message>
        <source>负载偏心 Dy</source>
        <translation>load offset Dy</translation>
    </message>
    <message>
        <source>负载偏心 Dz</source>
        <translation>load offset Dz</translation>
    </message>
    <message>
        <source>力臂（含 3 mm 余量）</source>
        <translation>lever arm (with the 3 mm allowance)</translation>
    </message>
    <message>
        <source>本体附加偏心 Z</source>
        <translation>added Z offset of the body</translation>
    </message>
    <message>
        <source>导轨至丝杆或皮带中心 Z 向距离</source>
        <translation>Z distance from the rail to the screw or belt axis</translation>
    </message>
    <message>
        <source>导轨至丝杆或皮带中心 Y 向距离</source>
        <translation>Y distance from the rail to the screw or belt axis</translation>
    </message>
    <message>
        <source>使用率分项</source>
        <translation>share of the usage</translation>
    </message>
    <message>
        <source>本体负载使用率</source>
        <translation>body load usage</translation>
    </message>
    <message>
        <source>电机转速</source>
        <translation>Motor speed</translation>
    </message>
    <message>
        <source>导程</source>
        <translation>lead</translation>
    </message>
    <message>
        <source>减速比</source>
        <translation>reduction ratio</translation>
    </message>
    <message>
        <source>有效导程（电机每转的行程）</source>
        <translation>effective lead (travel per motor revolution)</translation>
    </message>
    <message>
        <source>电机最高转速</source>
        <translation>highest motor speed</translation>
    </message>
    <message>
        <source>加速时间</source>
        <translation>Acceleration time</translation>
    </message>
    <message>
        <source>加速时间警告值：以同样的角加速度达到 3000 r/min 的时间</source>
        <translation>acceleration warning time: the time to 3000 r/min at the same angular acceleration</translation>
    </message>
    <message>
        <source>电机扭矩</source>
        <translation>Motor torque</translation>
    </message>
    <message>
        <source>系列中有电机的功率不小于 Ps</source>
        <translation>a motor of the series has at least Ps</translation>
    </message>
    <message>
        <source>电机系列表：%1（%2）</source>
        <translation>Motor series table: %1 (%2)</translation>
    </message>
    <message>
        <source>皮带传动</source>
        <translation>belt drive</translation>
    </message>
    <message>
        <source>丝杆传动</source>
        <translation>screw drive</translation>
    </message>
    <message>
        <source>滑台与滑块质量</source>
        <translation>mass of the slide and its blocks</translation>
    </message>
    <message>
        <source>皮带与皮带轮质量</source>
        <translation>mass of belt and pulleys</translation>
    </message>
    <message>
        <source>丝杆惯量</source>
        <translation>inertia of the screw</translation>
    </message>
    <message>
        <source>电机转子惯量</source>
        <translation>rotor inertia of the motor</translation>
    </message>
    <message>
        <source>扭矩界限</source>
        <translation>torque limit</translation>
    </message>
    <message>
        <source>超过界限时假定的电机转子惯量</source>
        <translation>rotor inertia assumed above the limit</translation>
    </message>
    <message>
        <source>减速机惯量</source>
        <translation>inertia of the reduction gear</translation>
    </message>
    <message>
        <source>联轴器惯量</source>
        <translation>inertia of the coupling</translation>
    </message>
    <message>
        <source>空载扭矩</source>
        <translation>no-load torque</translation>
    </message>
    <message>
        <source>空载扭矩除以减速比</source>
        <translation>no-load torque divided by the ratio</translation>
    </message>
    <message>
        <source>电缸整体摩擦系数</source>
        <translation>overall friction coefficient of the drive</translation>
    </message>
    <message>
        <source>加速阶段电机转动的圈数</source>
        <translation>motor revolutions while accelerating</translation>
    </message>
    <message>
        <source>电机角加速度</source>
        <translation>angular acceleration of the motor</translation>
    </message>
    <message>
        <source>力项的加速度</source>
        <translation>acceleration of the force term</translation>
    </message>
    <message>
        <source>电机需要的扭矩，第一次计算</source>
        <translation>torque the motor needs, first pass</translation>
    </message>
    <message>
        <source>超过扭矩界限时以 Jm2 再算一次</source>
        <translation>above the torque limit, computed again with Jm2</translation>
    </message>
    <message>
        <source>是</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>no</translation>
    </message>
    <message>
        <source>电机需要的扭矩，第二次计算</source>
        <translation>torque the motor needs, second pass</translation>
    </message>
    <message>
        <source>电机需要的扭矩</source>
        <translation>torque the motor needs</translation>
    </message>
    <message>
        <source>无</source>
        <translation>none</translation>
    </message>
    <message>
        <source>标准伺服规格：额定扭矩不小于 T 的最小者</source>
        <translation>standard servo size: the smallest whose rated torque covers T</translation>
    </message>
    <message>
        <source>系列的电机功率</source>
        <translation>motor powers of the series</translation>
    </message>
    <message>
        <source>推荐伺服电机：系列中不小于 Ps 的最小功率</source>
        <translation>recommended servo motor: the smallest power of the series not below Ps</translation>
    </message>
    <message>
        <source>单行程时间</source>
        <translation>Single stroke time</translation>
    </message>
    <message>
        <source>加速与减速所用的行程</source>
        <translation>travel used by acceleration and deceleration</translation>
    </message>
    <message>
        <source>计算过程</source>
        <translation>Calculation</translation>
    </message>
    <message>
        <source>通过</source>
        <translation>pass</translation>
    </message>
    <message>
        <source>不通过</source>
        <translation>FAIL</translation>
    </message>
    <message>
        <source>符号</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>含义</source>
        <translation>Meaning</translation>
    </message>
    <message>
        <source>公式</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>代入数值</source>
        <translation>Numbers</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>min(上限, 额定值 / k)</source>
        <translation>min(cap, rated / k)</translation>
    </message>
</context>
<context>
    <name>TTypeFrame</name>
    <message>
        <source>按负载找驱动</source>
        <translation>Find a drive by load</translation>
    </message>
    <message>
        <source>输入负载条件，列出所有能承载它的配置（Ctrl+F）</source>
        <translation>Enter a load case and list every configuration that carries it (Ctrl+F)</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>打开选型文件 (Ctrl+O)</source>
        <translation>Open a sizing file (Ctrl+O)</translation>
    </message>
</context>
</TS>
