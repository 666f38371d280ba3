<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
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
        <translation>複製為文字</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>TConfigFrame</name>
    <message>
        <source>“%1”的值 %2 无法在参数页输入（只能输入不带符号的十进制数）。</source>
        <translation>「%1」的值 %2 無法在參數頁輸入（只能輸入不帶符號的十進位數）。</translation>
    </message>
</context>
<context>
    <name>TDataGraphsFrame</name>
    <message>
        <source>保存图表</source>
        <translation>儲存圖表</translation>
    </message>
    <message>
        <source>图表保存为PNG或SVG；Ctrl+C 复制</source>
        <translation>圖表儲存為PNG或SVG；Ctrl+C 複製</translation>
    </message>
</context>
<context>
    <name>TFastestMove</name>
    <message>
        <source>没有能通过全部校核的加速度和最大速度</source>
        <translation>沒有能通過全部校核的加速度和最大速度</translation>
    </message>
</context>
<context>
    <name>TFindDriveWindow</name>
    <message>
        <source>按负载找驱动</source>
        <translation>按負載找驅動</translation>
    </message>
    <message>
        <source>传动方式：</source>
        <translation>傳動方式：</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>也显示未通过的配置及其未通过的校核</source>
        <translation>也顯示未通過的配置及其未通過的校核</translation>
    </message>
    <message>
        <source>排序：</source>
        <translation>排序：</translation>
    </message>
    <message>
        <source>推荐顺序</source>
        <translation>推薦順序</translation>
    </message>
    <message>
        <source>双击一行或按回车：选用该配置，显示其计算结果</source>
        <translation>雙擊一行或按 Enter：選用該配置，顯示其計算結果</translation>
    </message>
    <message>
        <source>计算拒绝了 %1 个配置：%2</source>
        <translation>計算拒絕了 %1 個配置：%2</translation>
    </message>
    <message>
        <source>最常未通过的校核：%1（%2 个配置）</source>
        <translation>最常未通過的校核：%1（%2 個配置）</translation>
    </message>
    <message>
        <source>所有导程和减速比</source>
        <translation>所有導程和減速比</translation>
    </message>
    <message>
        <source>%1 个配置中有 %2 个能承载此负载，表中显示 %3 行。</source>
        <translation>%1 個配置中有 %2 個能承載此負載，表中顯示 %3 行。</translation>
    </message>
    <message>
        <source>另有 %1 条路径未计算：其系列不能按“%2”安装。</source>
        <translation>另有 %1 條路徑未計算：其系列不能按「%2」安裝。</translation>
    </message>
</context>
<context>
    <name>TFoundConfigurationModel</name>
    <message>
        <source>本体负载</source>
        <translation>本體負載</translation>
    </message>
    <message>
        <source>电机扭矩</source>
        <translation>電機扭矩</translation>
    </message>
    <message>
        <source>电机转速</source>
        <translation>電機轉速</translation>
    </message>
    <message>
        <source>加速时间</source>
        <translation>加速時間</translation>
    </message>
    <message>
        <source>单行程时间</source>
        <translation>單行程時間</translation>
    </message>
    <message>
        <source>型号</source>
        <translation>型號</translation>
    </message>
    <message>
        <source>传动方式</source>
        <translation>傳動方式</translation>
    </message>
    <message>
        <source>型号特征</source>
        <translation>型號特徵</translation>
    </message>
    <message>
        <source>出轴/马达方向</source>
        <translation>出軸/馬達方向</translation>
    </message>
    <message>
        <source>导程</source>
        <translation>導程</translation>
    </message>
    <message>
        <source>减速比</source>
        <translation>減速比</translation>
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
        <translation>電機</translation>
    </message>
    <message>
        <source>转速</source>
        <translation>轉速</translation>
    </message>
    <message>
        <source>单行程</source>
        <translation>單行程</translation>
    </message>
    <message>
        <source>最大质量</source>
        <translation>最大質量</translation>
    </message>
    <message>
        <source>未通过的校核</source>
        <translation>未通過的校核</translation>
    </message>
    <message>
        <source>加速度 %1 m/s²，最大速度 %2 mm/s</source>
        <translation>加速度 %1 m/s²，最大速度 %2 mm/s</translation>
    </message>
    <message>
        <source>最快单行程</source>
        <translation>最快單行程</translation>
    </message>
    <message>
        <source>此配置对此负载最快的单行程：不受所输入的加速度和最大速度限制，只受驱动本身限制</source>
        <translation>此配置對此負載最快的單行程：不受所輸入的加速度和最大速度限制，只受驅動本身限制</translation>
    </message>
</context>
<context>
    <name>TMarginsBox</name>
    <message>
        <source>无可通过的值</source>
        <translation>無可通過的值</translation>
    </message>
    <message>
        <source>在 1/1000 至 1000 倍范围内不受限</source>
        <translation>在 1/1000 至 1000 倍範圍內不受限</translation>
    </message>
    <message>
        <source>余量：其他条件不变时，各项单独在以下范围内，全部校核均通过</source>
        <translation>餘量：其他條件不變時，各項單獨在以下範圍內，全部校核均通過</translation>
    </message>
    <message>
        <source>要通过全部校核（其他条件不变，各项单独调整）：</source>
        <translation>要通過全部校核（其他條件不變，各項單獨調整）：</translation>
    </message>
</context>
<context>
    <name>TOperatingWindowChart</name>
    <message>
        <source>本体负载</source>
        <translation>本體負載</translation>
    </message>
    <message>
        <source>电机扭矩</source>
        <translation>電機扭矩</translation>
    </message>
    <message>
        <source>电机转速</source>
        <translation>電機轉速</translation>
    </message>
    <message>
        <source>加速时间</source>
        <translation>加速時間</translation>
    </message>
    <message>
        <source>有效行程</source>
        <translation>有效行程</translation>
    </message>
    <message>
        <source>全部通过</source>
        <translation>全部通過</translation>
    </message>
    <message>
        <source>速度 %1 mm/s，加速度 %2 m/s²，单行程时间 %3 s</source>
        <translation>速度 %1 mm/s，加速度 %2 m/s²，單行程時間 %3 s</translation>
    </message>
    <message>
        <source>速度 %1 mm/s，加速度 %2 m/s²，有效行程内达不到该速度</source>
        <translation>速度 %1 mm/s，加速度 %2 m/s²，有效行程內達不到該速度</translation>
    </message>
    <message>
        <source>；全部通过</source>
        <translation>；全部通過</translation>
    </message>
    <message>
        <source>；未通过：%1</source>
        <translation>；未通過：%1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>、</translation>
    </message>
    <message>
        <source>单击图中一点：以它的加速度和最大速度重新计算</source>
        <translation>單擊圖中一點：以它的加速度和最大速度重新計算</translation>
    </message>
    <message>
        <source>最大速度</source>
        <translation>最大速度</translation>
    </message>
    <message>
        <source>输入值</source>
        <translation>輸入值</translation>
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
        <translation>最快運動：加速度 %1 m/s²，最大速度 %2 mm/s，單行程時間 %3 s</translation>
    </message>
    <message>
        <source>采用最快运动</source>
        <translation>採用最快運動</translation>
    </message>
    <message>
        <source>以最快运动的加速度和最大速度重新计算</source>
        <translation>以最快運動的加速度和最大速度重新計算</translation>
    </message>
    <message>
        <source>保存图表</source>
        <translation>儲存圖表</translation>
    </message>
    <message>
        <source>图表保存为PNG或SVG；Ctrl+C 复制</source>
        <translation>圖表儲存為PNG或SVG；Ctrl+C 複製</translation>
    </message>
    <message>
        <source>工作范围</source>
        <translation>工作範圍</translation>
    </message>
</context>
<context>
    <name>TQtUserDialogs</name>
    <message>
        <source>选型文件“%1”已更改。是否保存更改？</source>
        <translation>選型檔案「%1」已變更。是否儲存變更？</translation>
    </message>
</context>
<context>
    <name>TResultFrame</name>
    <message>
        <source>保存</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>保存选型文件 (Ctrl+S)</source>
        <translation>儲存選型檔案 (Ctrl+S)</translation>
    </message>
    <message>
        <source>导出PDF</source>
        <translation>匯出PDF</translation>
    </message>
    <message>
        <source>报告和数据图导出为PDF；Ctrl+P 打印</source>
        <translation>報告和資料圖匯出為PDF；Ctrl+P 列印</translation>
    </message>
    <message>
        <source>工作范围</source>
        <translation>工作範圍</translation>
    </message>
    <message>
        <source>速度与加速度的可行区域和最快运动</source>
        <translation>速度與加速度的可行區域和最快運動</translation>
    </message>
    <message>
        <source>计算过程</source>
        <translation>計算過程</translation>
    </message>
    <message>
        <source>每个结果的公式、代入的数值和所用的产品数据</source>
        <translation>每個結果的公式、代入的數值和所用的產品資料</translation>
    </message>
</context>
<context>
    <name>TSizingActions</name>
    <message>
        <source>无法打开选型文件“%1”：
%2</source>
        <translation>無法開啟選型檔案「%1」：
%2</translation>
    </message>
    <message>
        <source>选型文件</source>
        <translation>選型檔案</translation>
    </message>
    <message>
        <source>报告显示组件无法加载，无法生成PDF。</source>
        <translation>報告顯示元件無法載入，無法產生PDF。</translation>
    </message>
    <message>
        <source>打印失败</source>
        <translation>列印失敗</translation>
    </message>
    <message>
        <source>工作范围</source>
        <translation>工作範圍</translation>
    </message>
    <message>
        <source>尚无计算结果：请先在参数页按“计算”。</source>
        <translation>尚無計算結果：請先在參數頁按「計算」。</translation>
    </message>
    <message>
        <source>这不是普通文件，而是设备或管道；只能打开普通文件。</source>
        <translation>這不是一般檔案，而是裝置或管道；只能開啟一般檔案。</translation>
    </message>
    <message>
        <source>附计算过程</source>
        <translation>附計算過程</translation>
    </message>
    <message>
        <source>计算过程</source>
        <translation>計算過程</translation>
    </message>
</context>
<context>
    <name>TSizingFile</name>
    <message>
        <source>传动方式</source>
        <translation>傳動方式</translation>
    </message>
    <message>
        <source>型号系列</source>
        <translation>型號系列</translation>
    </message>
    <message>
        <source>型号特征</source>
        <translation>型號特徵</translation>
    </message>
    <message>
        <source>出轴方向</source>
        <translation>出軸方向</translation>
    </message>
    <message>
        <source>马达方向</source>
        <translation>馬達方向</translation>
    </message>
    <message>
        <source>选型文件含有不应有的字段“%1”。</source>
        <translation>選型檔案含有不應有的欄位「%1」。</translation>
    </message>
    <message>
        <source>选型文件缺少字段“%1”。</source>
        <translation>選型檔案缺少欄位「%1」。</translation>
    </message>
    <message>
        <source>选型文件的字段“%1”应为花括号 { } 中的对象，而不是 %2。</source>
        <translation>選型檔案的欄位「%1」應為大括號 { } 中的物件，而不是 %2。</translation>
    </message>
    <message>
        <source>选型文件的字段“%1”应为引号中的文本，而不是 %2。</source>
        <translation>選型檔案的欄位「%1」應為引號中的文字，而不是 %2。</translation>
    </message>
    <message>
        <source>选型文件的字段“%1”应为数字，而不是 %2。</source>
        <translation>選型檔案的欄位「%1」應為數字，而不是 %2。</translation>
    </message>
    <message>
        <source>这不是选型文件：未注明“format”。</source>
        <translation>這不是選型檔案：未註明「format」。</translation>
    </message>
    <message>
        <source>这不是选型文件：其格式为 %1，而不是“%2”。</source>
        <translation>這不是選型檔案：其格式為 %1，而不是「%2」。</translation>
    </message>
    <message>
        <source>选型文件的版本应为从 1 起的整数，而不是 %1。</source>
        <translation>選型檔案的版本應為從 1 起的整數，而不是 %1。</translation>
    </message>
    <message>
        <source>该选型文件由更新版本的程序写入（文件版本 %1）；本程序读取版本 %2。</source>
        <translation>該選型檔案由更新版本的程式寫入（檔案版本 %1）；本程式讀取版本 %2。</translation>
    </message>
    <message>
        <source>产品目录中没有%1“%2”；可选：%3。</source>
        <translation>產品目錄中沒有%1「%2」；可選：%3。</translation>
    </message>
    <message>
        <source>产品目录中 %3 下没有%1“%2”；可选：%4。</source>
        <translation>產品目錄中 %3 下沒有%1「%2」；可選：%4。</translation>
    </message>
    <message>
        <source>安装位置“%1”无效；选型文件可用：%2。</source>
        <translation>安裝位置「%1」無效；選型檔案可用：%2。</translation>
    </message>
    <message>
        <source>型号系列 %1 不支持安装位置“%2”；支持：%3。</source>
        <translation>型號系列 %1 不支援安裝位置「%2」；支援：%3。</translation>
    </message>
    <message>
        <source>型号系列 %1 没有导程 %2 mm；可选：%3 mm。</source>
        <translation>型號系列 %1 沒有導程 %2 mm；可選：%3 mm。</translation>
    </message>
    <message>
        <source>限位传感器数量应为 0、1、2 或 3，而不是 %1。</source>
        <translation>限位感測器數量應為 0、1、2 或 3，而不是 %1。</translation>
    </message>
    <message>
        <source>文件不存在。</source>
        <translation>檔案不存在。</translation>
    </message>
    <message>
        <source>这是文件夹，不是选型文件。</source>
        <translation>這是資料夾，不是選型檔案。</translation>
    </message>
    <message>
        <source>无法读取文件：%1</source>
        <translation>無法讀取檔案：%1</translation>
    </message>
    <message>
        <source>文件过大，不是选型文件（超过 %1 字节）。</source>
        <translation>檔案過大，不是選型檔案（超過 %1 位元組）。</translation>
    </message>
    <message>
        <source>文件为空。</source>
        <translation>檔案為空。</translation>
    </message>
    <message>
        <source>这不是选型文件：不是 JSON 文本（第 %1 个字符处出错）。</source>
        <translation>這不是選型檔案：不是 JSON 文字（第 %1 個字元處出錯）。</translation>
    </message>
    <message>
        <source>这不是选型文件：其中没有花括号 { } 中的 JSON 对象。</source>
        <translation>這不是選型檔案：其中沒有大括號 { } 中的 JSON 物件。</translation>
    </message>
    <message>
        <source>型号系列 %1 没有减速比 %2；可选减速比：%3。</source>
        <translation>型號系列 %1 沒有減速比 %2；可選減速比：%3。</translation>
    </message>
    <message>
        <source>选型文件两次给出字段“%1”；每个字段只能给出一次。</source>
        <translation>選型檔案兩次給出欄位「%1」；每個欄位只能給出一次。</translation>
    </message>
    <message>
        <source>选型文件第 %1 个字符处的文本含有控制字符；换行、制表符等须写作 \n、\t。</source>
        <translation>選型檔案第 %1 個字元處的文字含有控制字元；換行、定位字元等須寫作 \n、\t。</translation>
    </message>
    <message>
        <source>选型文件的字段“%1”中的数字超出范围：数字的大小最多约为 1.8e308，非零时最少约为 4.9e-324。</source>
        <translation>選型檔案的欄位「%1」中的數字超出範圍：數字的大小最多約為 1.8e308，非零時最少約為 4.9e-324。</translation>
    </message>
    <message>
        <source>选型文件第 %1 个字符处的数字超出范围：数字的大小最多约为 1.8e308，非零时最少约为 4.9e-324。</source>
        <translation>選型檔案第 %1 個字元處的數字超出範圍：數字的大小最多約為 1.8e308，非零時最少約為 4.9e-324。</translation>
    </message>
    <message>
        <source>这不是选型文件：第 %1 个字符处不是 UTF-8 文本。</source>
        <translation>這不是選型檔案：第 %1 個字元處不是 UTF-8 文字。</translation>
    </message>
    <message>
        <source>这不是选型文件：第 %1 个字符处嵌套过深。</source>
        <translation>這不是選型檔案：第 %1 個字元處巢狀過深。</translation>
    </message>
</context>
<context>
    <name>TSizingInputs</name>
    <message>
        <source>请先选择型号。</source>
        <translation>請先選擇型號。</translation>
    </message>
</context>
<context>
    <name>TSizingSheet</name>
    <message>
        <source>侧置丝杆公式</source>
        <translation>側置絲桿公式</translation>
    </message>
    <message>
        <source>竖直轴公式</source>
        <translation>豎直軸公式</translation>
    </message>
    <message>
        <source>标准公式</source>
        <translation>標準公式</translation>
    </message>
    <message>
        <source>本体负载</source>
        <translation>本體負載</translation>
    </message>
    <message>
        <source>本体负载表第 %1 行（%2，%3）：%4</source>
        <translation>本體負載表第 %1 行（%2，%3）：%4</translation>
    </message>
    <message>
        <source>速度档 %1 m/s：除数 k = %2</source>
        <translation>速度檔 %1 m/s：除數 k = %2</translation>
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
        <translation>速度折減除數</translation>
    </message>
    <message>
        <source>Z 向许用力</source>
        <translation>Z 向許用力</translation>
    </message>
    <message>
        <source>Y 向许用力</source>
        <translation>Y 向許用力</translation>
    </message>
    <message>
        <source>绕 Z 轴许用力矩</source>
        <translation>繞 Z 軸許用力矩</translation>
    </message>
    <message>
        <source>绕 Y 轴许用力矩</source>
        <translation>繞 Y 軸許用力矩</translation>
    </message>
    <message>
        <source>绕 X 轴许用力矩</source>
        <translation>繞 X 軸許用力矩</translation>
    </message>
    <message>
        <source>负载质量</source>
        <translation>負載質量</translation>
    </message>
    <message>
        <source>有效行程</source>
        <translation>有效行程</translation>
    </message>
    <message>
        <source>轴自身的运动质量</source>
        <translation>軸自身的運動質量</translation>
    </message>
    <message>
        <source>滑台附加质量</source>
        <translation>滑台附加質量</translation>
    </message>
    <message>
        <source>计算质量</source>
        <translation>計算質量</translation>
    </message>
    <message>
        <source>负载偏心 Dx</source>
        <translation>負載偏心 Dx</translation>
    </message>
    <message>
        <source>负载偏心 Dy</source>
        <translation>負載偏心 Dy</translation>
    </message>
    <message>
        <source>负载偏心 Dz</source>
        <translation>負載偏心 Dz</translation>
    </message>
    <message>
        <source>力臂（含 3 mm 余量）</source>
        <translation>力臂（含 3 mm 餘量）</translation>
    </message>
    <message>
        <source>本体附加偏心 Z</source>
        <translation>本體附加偏心 Z</translation>
    </message>
    <message>
        <source>导轨至丝杆或皮带中心 Z 向距离</source>
        <translation>導軌至絲桿或皮帶中心 Z 向距離</translation>
    </message>
    <message>
        <source>导轨至丝杆或皮带中心 Y 向距离</source>
        <translation>導軌至絲桿或皮帶中心 Y 向距離</translation>
    </message>
    <message>
        <source>使用率分项</source>
        <translation>使用率分項</translation>
    </message>
    <message>
        <source>本体负载使用率</source>
        <translation>本體負載使用率</translation>
    </message>
    <message>
        <source>电机转速</source>
        <translation>電機轉速</translation>
    </message>
    <message>
        <source>导程</source>
        <translation>導程</translation>
    </message>
    <message>
        <source>减速比</source>
        <translation>減速比</translation>
    </message>
    <message>
        <source>有效导程（电机每转的行程）</source>
        <translation>有效導程（電機每轉的行程）</translation>
    </message>
    <message>
        <source>电机最高转速</source>
        <translation>電機最高轉速</translation>
    </message>
    <message>
        <source>加速时间</source>
        <translation>加速時間</translation>
    </message>
    <message>
        <source>加速时间警告值：以同样的角加速度达到 3000 r/min 的时间</source>
        <translation>加速時間警告值：以同樣的角加速度達到 3000 r/min 的時間</translation>
    </message>
    <message>
        <source>电机扭矩</source>
        <translation>電機扭矩</translation>
    </message>
    <message>
        <source>系列中有电机的功率不小于 Ps</source>
        <translation>系列中有電機的功率不小於 Ps</translation>
    </message>
    <message>
        <source>电机系列表：%1（%2）</source>
        <translation>電機系列表：%1（%2）</translation>
    </message>
    <message>
        <source>皮带传动</source>
        <translation>皮帶傳動</translation>
    </message>
    <message>
        <source>丝杆传动</source>
        <translation>絲桿傳動</translation>
    </message>
    <message>
        <source>滑台与滑块质量</source>
        <translation>滑台與滑塊質量</translation>
    </message>
    <message>
        <source>皮带与皮带轮质量</source>
        <translation>皮帶與皮帶輪質量</translation>
    </message>
    <message>
        <source>丝杆惯量</source>
        <translation>絲桿慣量</translation>
    </message>
    <message>
        <source>电机转子惯量</source>
        <translation>電機轉子慣量</translation>
    </message>
    <message>
        <source>扭矩界限</source>
        <translation>扭矩界限</translation>
    </message>
    <message>
        <source>超过界限时假定的电机转子惯量</source>
        <translation>超過界限時假定的電機轉子慣量</translation>
    </message>
    <message>
        <source>减速机惯量</source>
        <translation>減速機慣量</translation>
    </message>
    <message>
        <source>联轴器惯量</source>
        <translation>聯軸器慣量</translation>
    </message>
    <message>
        <source>空载扭矩</source>
        <translation>空載扭矩</translation>
    </message>
    <message>
        <source>空载扭矩除以减速比</source>
        <translation>空載扭矩除以減速比</translation>
    </message>
    <message>
        <source>电缸整体摩擦系数</source>
        <translation>電缸整體摩擦係數</translation>
    </message>
    <message>
        <source>加速阶段电机转动的圈数</source>
        <translation>加速階段電機轉動的圈數</translation>
    </message>
    <message>
        <source>电机角加速度</source>
        <translation>電機角加速度</translation>
    </message>
    <message>
        <source>力项的加速度</source>
        <translation>力項的加速度</translation>
    </message>
    <message>
        <source>电机需要的扭矩，第一次计算</source>
        <translation>電機需要的扭矩，第一次計算</translation>
    </message>
    <message>
        <source>超过扭矩界限时以 Jm2 再算一次</source>
        <translation>超過扭矩界限時以 Jm2 再算一次</translation>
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
        <translation>電機需要的扭矩，第二次計算</translation>
    </message>
    <message>
        <source>电机需要的扭矩</source>
        <translation>電機需要的扭矩</translation>
    </message>
    <message>
        <source>无</source>
        <translation>無</translation>
    </message>
    <message>
        <source>标准伺服规格：额定扭矩不小于 T 的最小者</source>
        <translation>標準伺服規格：額定扭矩不小於 T 的最小者</translation>
    </message>
    <message>
        <source>系列的电机功率</source>
        <translation>系列的電機功率</translation>
    </message>
    <message>
        <source>推荐伺服电机：系列中不小于 Ps 的最小功率</source>
        <translation>推薦伺服電機：系列中不小於 Ps 的最小功率</translation>
    </message>
    <message>
        <source>单行程时间</source>
        <translation>單行程時間</translation>
    </message>
    <message>
        <source>加速与减速所用的行程</source>
        <translation>加速與減速所用的行程</translation>
    </message>
    <message>
        <source>计算过程</source>
        <translation>計算過程</translation>
    </message>
    <message>
        <source>通过</source>
        <translation>通過</translation>
    </message>
    <message>
        <source>不通过</source>
        <translation>不通過</translation>
    </message>
    <message>
        <source>符号</source>
        <translation>符號</translation>
    </message>
    <message>
        <source>含义</source>
        <translation>含義</translation>
    </message>
    <message>
        <source>公式</source>
        <translation>公式</translation>
    </message>
    <message>
        <source>代入数值</source>
        <translation>代入數值</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>單位</translation>
    </message>
    <message>
        <source>min(上限, 额定值 / k)</source>
        <translation>min(上限, 額定值 / k)</translation>
    </message>
</context>
<context>
    <name>TTypeFrame</name>
    <message>
        <source>按负载找驱动</source>
        <translation>按負載找驅動</translation>
    </message>
    <message>
        <source>输入负载条件，列出所有能承载它的配置（Ctrl+F）</source>
        <translation>輸入負載條件，列出所有能承載它的配置（Ctrl+F）</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>打开选型文件 (Ctrl+O)</source>
        <translation>開啟選型檔案 (Ctrl+O)</translation>
    </message>
</context>
</TS>
