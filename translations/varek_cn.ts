<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_CN">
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
        <translation>复制为文本</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>TConfigFrame</name>
    <message>
        <source>“%1”的值 %2 无法在参数页输入（只能输入不带符号的十进制数）。</source>
        <translation>“%1”的值 %2 无法在参数页输入（只能输入不带符号的十进制数）。</translation>
    </message>
</context>
<context>
    <name>TDataGraphsFrame</name>
    <message>
        <source>保存图表</source>
        <translation>保存图表</translation>
    </message>
    <message>
        <source>图表保存为PNG或SVG；Ctrl+C 复制</source>
        <translation>图表保存为PNG或SVG；Ctrl+C 复制</translation>
    </message>
</context>
<context>
    <name>TFastestMove</name>
    <message>
        <source>没有能通过全部校核的加速度和最大速度</source>
        <translation>没有能通过全部校核的加速度和最大速度</translation>
    </message>
</context>
<context>
    <name>TFindDriveWindow</name>
    <message>
        <source>按负载找驱动</source>
        <translation>按负载找驱动</translation>
    </message>
    <message>
        <source>传动方式：</source>
        <translation>传动方式：</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>也显示未通过的配置及其未通过的校核</source>
        <translation>也显示未通过的配置及其未通过的校核</translation>
    </message>
    <message>
        <source>排序：</source>
        <translation>排序：</translation>
    </message>
    <message>
        <source>推荐顺序</source>
        <translation>推荐顺序</translation>
    </message>
    <message>
        <source>双击一行或按回车：选用该配置，显示其计算结果</source>
        <translation>双击一行或按回车：选用该配置，显示其计算结果</translation>
    </message>
    <message>
        <source>计算拒绝了 %1 个配置：%2</source>
        <translation>计算拒绝了 %1 个配置：%2</translation>
    </message>
    <message>
        <source>最常未通过的校核：%1（%2 个配置）</source>
        <translation>最常未通过的校核：%1（%2 个配置）</translation>
    </message>
    <message>
        <source>所有导程和减速比</source>
        <translation>所有导程和减速比</translation>
    </message>
    <message>
        <source>%1 个配置中有 %2 个能承载此负载，表中显示 %3 行。</source>
        <translation>%1 个配置中有 %2 个能承载此负载，表中显示 %3 行。</translation>
    </message>
    <message>
        <source>另有 %1 条路径未计算：其系列不能按“%2”安装。</source>
        <translation>另有 %1 条路径未计算：其系列不能按“%2”安装。</translation>
    </message>
</context>
<context>
    <name>TFoundConfigurationModel</name>
    <message>
        <source>本体负载</source>
        <translation>本体负载</translation>
    </message>
    <message>
        <source>电机扭矩</source>
        <translation>电机扭矩</translation>
    </message>
    <message>
        <source>电机转速</source>
        <translation>电机转速</translation>
    </message>
    <message>
        <source>加速时间</source>
        <translation>加速时间</translation>
    </message>
    <message>
        <source>单行程时间</source>
        <translation>单行程时间</translation>
    </message>
    <message>
        <source>型号</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>传动方式</source>
        <translation>传动方式</translation>
    </message>
    <message>
        <source>型号特征</source>
        <translation>型号特征</translation>
    </message>
    <message>
        <source>出轴/马达方向</source>
        <translation>出轴/马达方向</translation>
    </message>
    <message>
        <source>导程</source>
        <translation>导程</translation>
    </message>
    <message>
        <source>减速比</source>
        <translation>减速比</translation>
    </message>
    <message>
        <source>使用率</source>
        <translation>使用率</translation>
    </message>
    <message>
        <source>扭矩</source>
        <translation>扭矩</translation>
    </message>
    <message>
        <source>电机</source>
        <translation>电机</translation>
    </message>
    <message>
        <source>转速</source>
        <translation>转速</translation>
    </message>
    <message>
        <source>单行程</source>
        <translation>单行程</translation>
    </message>
    <message>
        <source>最大质量</source>
        <translation>最大质量</translation>
    </message>
    <message>
        <source>未通过的校核</source>
        <translation>未通过的校核</translation>
    </message>
    <message>
        <source>加速度 %1 m/s²，最大速度 %2 mm/s</source>
        <translation>加速度 %1 m/s²，最大速度 %2 mm/s</translation>
    </message>
    <message>
        <source>最快单行程</source>
        <translation>最快单行程</translation>
    </message>
    <message>
        <source>此配置对此负载最快的单行程：不受所输入的加速度和最大速度限制，只受驱动本身限制</source>
        <translation>此配置对此负载最快的单行程：不受所输入的加速度和最大速度限制，只受驱动本身限制</translation>
    </message>
</context>
<context>
    <name>TMarginsBox</name>
    <message>
        <source>无可通过的值</source>
        <translation>无可通过的值</translation>
    </message>
    <message>
        <source>在 1/1000 至 1000 倍范围内不受限</source>
        <translation>在 1/1000 至 1000 倍范围内不受限</translation>
    </message>
    <message>
        <source>余量：其他条件不变时，各项单独在以下范围内，全部校核均通过</source>
        <translation>余量：其他条件不变时，各项单独在以下范围内，全部校核均通过</translation>
    </message>
    <message>
        <source>要通过全部校核（其他条件不变，各项单独调整）：</source>
        <translation>要通过全部校核（其他条件不变，各项单独调整）：</translation>
    </message>
</context>
<context>
    <name>TOperatingWindowChart</name>
    <message>
        <source>本体负载</source>
        <translation>本体负载</translation>
    </message>
    <message>
        <source>电机扭矩</source>
        <translation>电机扭矩</translation>
    </message>
    <message>
        <source>电机转速</source>
        <translation>电机转速</translation>
    </message>
    <message>
        <source>加速时间</source>
        <translation>加速时间</translation>
    </message>
    <message>
        <source>有效行程</source>
        <translation>有效行程</translation>
    </message>
    <message>
        <source>全部通过</source>
        <translation>全部通过</translation>
    </message>
    <message>
        <source>速度 %1 mm/s，加速度 %2 m/s²，单行程时间 %3 s</source>
        <translation>速度 %1 mm/s，加速度 %2 m/s²，单行程时间 %3 s</translation>
    </message>
    <message>
        <source>速度 %1 mm/s，加速度 %2 m/s²，有效行程内达不到该速度</source>
        <translation>速度 %1 mm/s，加速度 %2 m/s²，有效行程内达不到该速度</translation>
    </message>
    <message>
        <source>；全部通过</source>
        <translation>；全部通过</translation>
    </message>
    <message>
        <source>；未通过：%1</source>
        <translation>；未通过：%1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>、</translation>
    </message>
    <message>
        <source>单击图中一点：以它的加速度和最大速度重新计算</source>
        <translation>单击图中一点：以它的加速度和最大速度重新计算</translation>
    </message>
    <message>
        <source>最大速度</source>
        <translation>最大速度</translation>
    </message>
    <message>
        <source>输入值</source>
        <translation>输入值</translation>
    </message>
    <message>
        <source>最快 %1 s</source>
        <translation>最快 %1 s</translation>
    </message>
</context>
<context>
    <name>TOperatingWindowDialog</name>
    <message>
        <source>最快运动：加速度 %1 m/s²，最大速度 %2 mm/s，单行程时间 %3 s</source>
        <translation>最快运动：加速度 %1 m/s²，最大速度 %2 mm/s，单行程时间 %3 s</translation>
    </message>
    <message>
        <source>采用最快运动</source>
        <translation>采用最快运动</translation>
    </message>
    <message>
        <source>以最快运动的加速度和最大速度重新计算</source>
        <translation>以最快运动的加速度和最大速度重新计算</translation>
    </message>
    <message>
        <source>保存图表</source>
        <translation>保存图表</translation>
    </message>
    <message>
        <source>图表保存为PNG或SVG；Ctrl+C 复制</source>
        <translation>图表保存为PNG或SVG；Ctrl+C 复制</translation>
    </message>
    <message>
        <source>工作范围</source>
        <translation>工作范围</translation>
    </message>
</context>
<context>
    <name>TQtUserDialogs</name>
    <message>
        <source>选型文件“%1”已更改。是否保存更改？</source>
        <translation>选型文件“%1”已更改。是否保存更改？</translation>
    </message>
</context>
<context>
    <name>TResultFrame</name>
    <message>
        <source>保存</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>保存选型文件 (Ctrl+S)</source>
        <translation>保存选型文件 (Ctrl+S)</translation>
    </message>
    <message>
        <source>导出PDF</source>
        <translation>导出PDF</translation>
    </message>
    <message>
        <source>报告和数据图导出为PDF；Ctrl+P 打印</source>
        <translation>报告和数据图导出为PDF；Ctrl+P 打印</translation>
    </message>
    <message>
        <source>工作范围</source>
        <translation>工作范围</translation>
    </message>
    <message>
        <source>速度与加速度的可行区域和最快运动</source>
        <translation>速度与加速度的可行区域和最快运动</translation>
    </message>
    <message>
        <source>计算过程</source>
        <translation>计算过程</translation>
    </message>
    <message>
        <source>每个结果的公式、代入的数值和所用的产品数据</source>
        <translation>每个结果的公式、代入的数值和所用的产品数据</translation>
    </message>
</context>
<context>
    <name>TSizingActions</name>
    <message>
        <source>无法打开选型文件“%1”：
%2</source>
        <translation>无法打开选型文件“%1”：
%2</translation>
    </message>
    <message>
        <source>选型文件</source>
        <translation>选型文件</translation>
    </message>
    <message>
        <source>报告显示组件无法加载，无法生成PDF。</source>
        <translation>报告显示组件无法加载，无法生成PDF。</translation>
    </message>
    <message>
        <source>打印失败</source>
        <translation>打印失败</translation>
    </message>
    <message>
        <source>工作范围</source>
        <translation>工作范围</translation>
    </message>
    <message>
        <source>尚无计算结果：请先在参数页按“计算”。</source>
        <translation>尚无计算结果：请先在参数页按“计算”。</translation>
    </message>
    <message>
        <source>这不是普通文件，而是设备或管道；只能打开普通文件。</source>
        <translation>这不是普通文件，而是设备或管道；只能打开普通文件。</translation>
    </message>
    <message>
        <source>附计算过程</source>
        <translation>附计算过程</translation>
    </message>
    <message>
        <source>计算过程</source>
        <translation>计算过程</translation>
    </message>
</context>
<context>
    <name>TSizingFile</name>
    <message>
        <source>传动方式</source>
        <translation>传动方式</translation>
    </message>
    <message>
        <source>型号系列</source>
        <translation>型号系列</translation>
    </message>
    <message>
        <source>型号特征</source>
        <translation>型号特征</translation>
    </message>
    <message>
        <source>出轴方向</source>
        <translation>出轴方向</translation>
    </message>
    <message>
        <source>马达方向</source>
        <translation>马达方向</translation>
    </message>
    <message>
        <source>选型文件含有不应有的字段“%1”。</source>
        <translation>选型文件含有不应有的字段“%1”。</translation>
    </message>
    <message>
        <source>选型文件缺少字段“%1”。</source>
        <translation>选型文件缺少字段“%1”。</translation>
    </message>
    <message>
        <source>选型文件的字段“%1”应为花括号 { } 中的对象，而不是 %2。</source>
        <translation>选型文件的字段“%1”应为花括号 { } 中的对象，而不是 %2。</translation>
    </message>
    <message>
        <source>选型文件的字段“%1”应为引号中的文本，而不是 %2。</source>
        <translation>选型文件的字段“%1”应为引号中的文本，而不是 %2。</translation>
    </message>
    <message>
        <source>选型文件的字段“%1”应为数字，而不是 %2。</source>
        <translation>选型文件的字段“%1”应为数字，而不是 %2。</translation>
    </message>
    <message>
        <source>这不是选型文件：未注明“format”。</source>
        <translation>这不是选型文件：未注明“format”。</translation>
    </message>
    <message>
        <source>这不是选型文件：其格式为 %1，而不是“%2”。</source>
        <translation>这不是选型文件：其格式为 %1，而不是“%2”。</translation>
    </message>
    <message>
        <source>选型文件的版本应为从 1 起的整数，而不是 %1。</source>
        <translation>选型文件的版本应为从 1 起的整数，而不是 %1。</translation>
    </message>
    <message>
        <source>该选型文件由更新版本的程序写入（文件版本 %1）；本程序读取版本 %2。</source>
        <translation>该选型文件由更新版本的程序写入（文件版本 %1）；本程序读取版本 %2。</translation>
    </message>
    <message>
        <source>产品目录中没有%1“%2”；可选：%3。</source>
        <translation>产品目录中没有%1“%2”；可选：%3。</translation>
    </message>
    <message>
        <source>产品目录中 %3 下没有%1“%2”；可选：%4。</source>
        <translation>产品目录中 %3 下没有%1“%2”；可选：%4。</translation>
    </message>
    <message>
        <source>安装位置“%1”无效；选型文件可用：%2。</source>
        <translation>安装位置“%1”无效；选型文件可用：%2。</translation>
    </message>
    <message>
        <source>型号系列 %1 不支持安装位置“%2”；支持：%3。</source>
        <translation>型号系列 %1 不支持安装位置“%2”；支持：%3。</translation>
    </message>
    <message>
        <source>型号系列 %1 没有导程 %2 mm；可选：%3 mm。</source>
        <translation>型号系列 %1 没有导程 %2 mm；可选：%3 mm。</translation>
    </message>
    <message>
        <source>限位传感器数量应为 0、1、2 或 3，而不是 %1。</source>
        <translation>限位传感器数量应为 0、1、2 或 3，而不是 %1。</translation>
    </message>
    <message>
        <source>文件不存在。</source>
        <translation>文件不存在。</translation>
    </message>
    <message>
        <source>这是文件夹，不是选型文件。</source>
        <translation>这是文件夹，不是选型文件。</translation>
    </message>
    <message>
        <source>无法读取文件：%1</source>
        <translation>无法读取文件：%1</translation>
    </message>
    <message>
        <source>文件过大，不是选型文件（超过 %1 字节）。</source>
        <translation>文件过大，不是选型文件（超过 %1 字节）。</translation>
    </message>
    <message>
        <source>文件为空。</source>
        <translation>文件为空。</translation>
    </message>
    <message>
        <source>这不是选型文件：不是 JSON 文本（第 %1 个字符处出错）。</source>
        <translation>这不是选型文件：不是 JSON 文本（第 %1 个字符处出错）。</translation>
    </message>
    <message>
        <source>这不是选型文件：其中没有花括号 { } 中的 JSON 对象。</source>
        <translation>这不是选型文件：其中没有花括号 { } 中的 JSON 对象。</translation>
    </message>
    <message>
        <source>型号系列 %1 没有减速比 %2；可选减速比：%3。</source>
        <translation>型号系列 %1 没有减速比 %2；可选减速比：%3。</translation>
    </message>
    <message>
        <source>选型文件两次给出字段“%1”；每个字段只能给出一次。</source>
        <translation>选型文件两次给出字段“%1”；每个字段只能给出一次。</translation>
    </message>
    <message>
        <source>选型文件第 %1 个字符处的文本含有控制字符；换行、制表符等须写作 \n、\t。</source>
        <translation>选型文件第 %1 个字符处的文本含有控制字符；换行、制表符等须写作 \n、\t。</translation>
    </message>
    <message>
        <source>选型文件的字段“%1”中的数字超出范围：数字的大小最多约为 1.8e308，非零时最少约为 4.9e-324。</source>
        <translation>选型文件的字段“%1”中的数字超出范围：数字的大小最多约为 1.8e308，非零时最少约为 4.9e-324。</translation>
    </message>
    <message>
        <source>选型文件第 %1 个字符处的数字超出范围：数字的大小最多约为 1.8e308，非零时最少约为 4.9e-324。</source>
        <translation>选型文件第 %1 个字符处的数字超出范围：数字的大小最多约为 1.8e308，非零时最少约为 4.9e-324。</translation>
    </message>
    <message>
        <source>这不是选型文件：第 %1 个字符处不是 UTF-8 文本。</source>
        <translation>这不是选型文件：第 %1 个字符处不是 UTF-8 文本。</translation>
    </message>
    <message>
        <source>这不是选型文件：第 %1 个字符处嵌套过深。</source>
        <translation>这不是选型文件：第 %1 个字符处嵌套过深。</translation>
    </message>
</context>
<context>
    <name>TSizingInputs</name>
    <message>
        <source>请先选择型号。</source>
        <translation>请先选择型号。</translation>
    </message>
</context>
<context>
    <name>TSizingSheet</name>
    <message>
        <source>侧置丝杆公式</source>
        <translation>侧置丝杆公式</translation>
    </message>
    <message>
        <source>竖直轴公式</source>
        <translation>竖直轴公式</translation>
    </message>
    <message>
        <source>标准公式</source>
        <translation>标准公式</translation>
    </message>
    <message>
        <source>本体负载</source>
        <translation>本体负载</translation>
    </message>
    <message>
        <source>本体负载表第 %1 行（%2，%3）：%4</source>
        <translation>本体负载表第 %1 行（%2，%3）：%4</translation>
    </message>
    <message>
        <source>速度档 %1 m/s：除数 k = %2</source>
        <translation>速度档 %1 m/s：除数 k = %2</translation>
    </message>
    <message>
        <source>最大速度</source>
        <translation>最大速度</translation>
    </message>
    <message>
        <source>加速度</source>
        <translation>加速度</translation>
    </message>
    <message>
        <source>重力加速度</source>
        <translation>重力加速度</translation>
    </message>
    <message>
        <source>速度折减除数</source>
        <translation>速度折减除数</translation>
    </message>
    <message>
        <source>Z 向许用力</source>
        <translation>Z 向许用力</translation>
    </message>
    <message>
        <source>Y 向许用力</source>
        <translation>Y 向许用力</translation>
    </message>
    <message>
        <source>绕 Z 轴许用力矩</source>
        <translation>绕 Z 轴许用力矩</translation>
    </message>
    <message>
        <source>绕 Y 轴许用力矩</source>
        <translation>绕 Y 轴许用力矩</translation>
    </message>
    <message>
        <source>绕 X 轴许用力矩</source>
        <translation>绕 X 轴许用力矩</translation>
    </message>
    <message>
        <source>负载质量</source>
        <translation>负载质量</translation>
    </message>
    <message>
        <source>有效行程</source>
        <translation>有效行程</translation>
    </message>
    <message>
        <source>轴自身的运动质量</source>
        <translation>轴自身的运动质量</translation>
    </message>
    <message>
        <source>滑台附加质量</source>
        <translation>滑台附加质量</translation>
    </message>
    <message>
        <source>计算质量</source>
        <translation>计算质量</translation>
    </message>
    <message>
        <source>负载偏心 Dx</source>
        <translation>负载偏心 Dx</translation>
    </message>
    <message>
        <source>负载偏心 Dy</source>
        <translation>负载偏心 Dy</translation>
    </message>
    <message>
        <source>负载偏心 Dz</source>
        <translation>负载偏心 Dz</translation>
    </message>
    <message>
        <source>力臂（含 3 mm 余量）</source>
        <translation>力臂（含 3 mm 余量）</translation>
    </message>
    <message>
        <source>本体附加偏心 Z</source>
        <translation>本体附加偏心 Z</translation>
    </message>
    <message>
        <source>导轨至丝杆或皮带中心 Z 向距离</source>
        <translation>导轨至丝杆或皮带中心 Z 向距离</translation>
    </message>
    <message>
        <source>导轨至丝杆或皮带中心 Y 向距离</source>
        <translation>导轨至丝杆或皮带中心 Y 向距离</translation>
    </message>
    <message>
        <source>使用率分项</source>
        <translation>使用率分项</translation>
    </message>
    <message>
        <source>本体负载使用率</source>
        <translation>本体负载使用率</translation>
    </message>
    <message>
        <source>电机转速</source>
        <translation>电机转速</translation>
    </message>
    <message>
        <source>导程</source>
        <translation>导程</translation>
    </message>
    <message>
        <source>减速比</source>
        <translation>减速比</translation>
    </message>
    <message>
        <source>有效导程（电机每转的行程）</source>
        <translation>有效导程（电机每转的行程）</translation>
    </message>
    <message>
        <source>电机最高转速</source>
        <translation>电机最高转速</translation>
    </message>
    <message>
        <source>加速时间</source>
        <translation>加速时间</translation>
    </message>
    <message>
        <source>加速时间警告值：以同样的角加速度达到 3000 r/min 的时间</source>
        <translation>加速时间警告值：以同样的角加速度达到 3000 r/min 的时间</translation>
    </message>
    <message>
        <source>电机扭矩</source>
        <translation>电机扭矩</translation>
    </message>
    <message>
        <source>系列中有电机的功率不小于 Ps</source>
        <translation>系列中有电机的功率不小于 Ps</translation>
    </message>
    <message>
        <source>电机系列表：%1（%2）</source>
        <translation>电机系列表：%1（%2）</translation>
    </message>
    <message>
        <source>皮带传动</source>
        <translation>皮带传动</translation>
    </message>
    <message>
        <source>丝杆传动</source>
        <translation>丝杆传动</translation>
    </message>
    <message>
        <source>滑台与滑块质量</source>
        <translation>滑台与滑块质量</translation>
    </message>
    <message>
        <source>皮带与皮带轮质量</source>
        <translation>皮带与皮带轮质量</translation>
    </message>
    <message>
        <source>丝杆惯量</source>
        <translation>丝杆惯量</translation>
    </message>
    <message>
        <source>电机转子惯量</source>
        <translation>电机转子惯量</translation>
    </message>
    <message>
        <source>扭矩界限</source>
        <translation>扭矩界限</translation>
    </message>
    <message>
        <source>超过界限时假定的电机转子惯量</source>
        <translation>超过界限时假定的电机转子惯量</translation>
    </message>
    <message>
        <source>减速机惯量</source>
        <translation>减速机惯量</translation>
    </message>
    <message>
        <source>联轴器惯量</source>
        <translation>联轴器惯量</translation>
    </message>
    <message>
        <source>空载扭矩</source>
        <translation>空载扭矩</translation>
    </message>
    <message>
        <source>空载扭矩除以减速比</source>
        <translation>空载扭矩除以减速比</translation>
    </message>
    <message>
        <source>电缸整体摩擦系数</source>
        <translation>电缸整体摩擦系数</translation>
    </message>
    <message>
        <source>加速阶段电机转动的圈数</source>
        <translation>加速阶段电机转动的圈数</translation>
    </message>
    <message>
        <source>电机角加速度</source>
        <translation>电机角加速度</translation>
    </message>
    <message>
        <source>力项的加速度</source>
        <translation>力项的加速度</translation>
    </message>
    <message>
        <source>电机需要的扭矩，第一次计算</source>
        <translation>电机需要的扭矩，第一次计算</translation>
    </message>
    <message>
        <source>超过扭矩界限时以 Jm2 再算一次</source>
        <translation>超过扭矩界限时以 Jm2 再算一次</translation>
    </message>
    <message>
        <source>是</source>
        <translation>是</translation>
    </message>
    <message>
        <source>否</source>
        <translation>否</translation>
    </message>
    <message>
        <source>电机需要的扭矩，第二次计算</source>
        <translation>电机需要的扭矩，第二次计算</translation>
    </message>
    <message>
        <source>电机需要的扭矩</source>
        <translation>电机需要的扭矩</translation>
    </message>
    <message>
        <source>无</source>
        <translation>无</translation>
    </message>
    <message>
        <source>标准伺服规格：额定扭矩不小于 T 的最小者</source>
        <translation>标准伺服规格：额定扭矩不小于 T 的最小者</translation>
    </message>
    <message>
        <source>系列的电机功率</source>
        <translation>系列的电机功率</translation>
    </message>
    <message>
        <source>推荐伺服电机：系列中不小于 Ps 的最小功率</source>
        <translation>推荐伺服电机：系列中不小于 Ps 的最小功率</translation>
    </message>
    <message>
        <source>单行程时间</source>
        <translation>单行程时间</translation>
    </message>
    <message>
        <source>加速与减速所用的行程</source>
        <translation>加速与减速所用的行程</translation>
    </message>
    <message>
        <source>计算过程</source>
        <translation>计算过程</translation>
    </message>
    <message>
        <source>通过</source>
        <translation>通过</translation>
    </message>
    <message>
        <source>不通过</source>
        <translation>不通过</translation>
    </message>
    <message>
        <source>符号</source>
        <translation>符号</translation>
    </message>
    <message>
        <source>含义</source>
        <translation>含义</translation>
    </message>
    <message>
        <source>公式</source>
        <translation>公式</translation>
    </message>
    <message>
        <source>代入数值</source>
        <translation>代入数值</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>min(上限, 额定值 / k)</source>
        <translation>min(上限, 额定值 / k)</translation>
    </message>
</context>
<context>
    <name>TTypeFrame</name>
    <message>
        <source>按负载找驱动</source>
        <translation>按负载找驱动</translation>
    </message>
    <message>
        <source>输入负载条件，列出所有能承载它的配置（Ctrl+F）</source>
        <translation>输入负载条件，列出所有能承载它的配置（Ctrl+F）</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>打开选型文件 (Ctrl+O)</source>
        <translation>打开选型文件 (Ctrl+O)</translation>
    </message>
</context>
</TS>
