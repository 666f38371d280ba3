<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="zh_CN">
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
        <translation>Копіювати як текст</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>TConfigFrame</name>
    <message>
        <source>“%1”的值 %2 无法在参数页输入（只能输入不带符号的十进制数）。</source>
        <translation>Значення %2 поля «%1» не можна ввести на сторінці параметрів (лише десяткові числа без знака).</translation>
    </message>
</context>
<context>
    <name>TDataGraphsFrame</name>
    <message>
        <source>保存图表</source>
        <translation>Зберегти графік</translation>
    </message>
    <message>
        <source>图表保存为PNG或SVG；Ctrl+C 复制</source>
        <translation>Зберегти графік як PNG або SVG; Ctrl+C — копіювати</translation>
    </message>
</context>
<context>
    <name>TFastestMove</name>
    <message>
        <source>没有能通过全部校核的加速度和最大速度</source>
        <translation>Жодне прискорення й максимальна швидкість не проходять усіх перевірок</translation>
    </message>
</context>
<context>
    <name>TFindDriveWindow</name>
    <message>
        <source>按负载找驱动</source>
        <translation>Пошук приводу за навантаженням</translation>
    </message>
    <message>
        <source>传动方式：</source>
        <translation>Тип приводу:</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>Усі</translation>
    </message>
    <message>
        <source>也显示未通过的配置及其未通过的校核</source>
        <translation>Показати й невідповідні конфігурації</translation>
    </message>
    <message>
        <source>排序：</source>
        <translation>Сортування:</translation>
    </message>
    <message>
        <source>推荐顺序</source>
        <translation>Найкращі спочатку</translation>
    </message>
    <message>
        <source>双击一行或按回车：选用该配置，显示其计算结果</source>
        <translation>Подвійне клацання або Enter: вибрати конфігурацію та показати результати</translation>
    </message>
    <message>
        <source>计算拒绝了 %1 个配置：%2</source>
        <translation>Розрахунок відхиляє %1 конфігурацій: %2</translation>
    </message>
    <message>
        <source>最常未通过的校核：%1（%2 个配置）</source>
        <translation>Найчастіше не проходить перевірка: %1 (%2 конфігурацій)</translation>
    </message>
    <message>
        <source>所有导程和减速比</source>
        <translation>Усі кроки та передачі</translation>
    </message>
    <message>
        <source>%1 个配置中有 %2 个能承载此负载，表中显示 %3 行。</source>
        <translation>%2 з %1 конфігурацій витримують це навантаження; таблиця показує %3 рядків.</translation>
    </message>
    <message>
        <source>另有 %1 条路径未计算：其系列不能按“%2”安装。</source>
        <translation>%1 шляхів пропущено: їхня серія не допускає монтажу «%2».</translation>
    </message>
</context>
<context>
    <name>TFoundConfigurationModel</name>
    <message>
        <source>本体负载</source>
        <translation>Навантаження модуля</translation>
    </message>
    <message>
        <source>电机扭矩</source>
        <translation>Момент двигуна</translation>
    </message>
    <message>
        <source>电机转速</source>
        <translation>Оберти двигуна</translation>
    </message>
    <message>
        <source>加速时间</source>
        <translation>Час розгону</translation>
    </message>
    <message>
        <source>单行程时间</source>
        <translation>Час одного ходу</translation>
    </message>
    <message>
        <source>型号</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>传动方式</source>
        <translation>Тип приводу</translation>
    </message>
    <message>
        <source>型号特征</source>
        <translation>Варіант</translation>
    </message>
    <message>
        <source>出轴/马达方向</source>
        <translation>Виходи / двигун</translation>
    </message>
    <message>
        <source>导程</source>
        <translation>Крок</translation>
    </message>
    <message>
        <source>减速比</source>
        <translation>Передача</translation>
    </message>
    <message>
        <source>使用率</source>
        <translation>Використ.</translation>
    </message>
    <message>
        <source>扭矩</source>
        <translation>Момент</translation>
    </message>
    <message>
        <source>电机</source>
        <translation>Двигун</translation>
    </message>
    <message>
        <source>转速</source>
        <translation>Оберти</translation>
    </message>
    <message>
        <source>单行程</source>
        <translation>Хід</translation>
    </message>
    <message>
        <source>最大质量</source>
        <translation>Макс. маса</translation>
    </message>
    <message>
        <source>未通过的校核</source>
        <translation>Невиконані перевірки</translation>
    </message>
    <message>
        <source>加速度 %1 m/s²，最大速度 %2 mm/s</source>
        <translation>Прискорення %1 м/с², макс. швидкість %2 мм/с</translation>
    </message>
    <message>
        <source>最快单行程</source>
        <translation>Найшвидший хід</translation>
    </message>
    <message>
        <source>此配置对此负载最快的单行程：不受所输入的加速度和最大速度限制，只受驱动本身限制</source>
        <translation>Найшвидший хід конфігурації для цього навантаження: його обмежує не введене прискорення й макс. швидкість, а лише сам привід</translation>
    </message>
</context>
<context>
    <name>TMarginsBox</name>
    <message>
        <source>无可通过的值</source>
        <translation>жодне значення не проходить</translation>
    </message>
    <message>
        <source>在 1/1000 至 1000 倍范围内不受限</source>
        <translation>без обмеження від 1/1000 до 1000-кратного значення</translation>
    </message>
    <message>
        <source>余量：其他条件不变时，各项单独在以下范围内，全部校核均通过</source>
        <translation>Запаси за незмінних інших умов: кожне значення окремо може бути в цих межах, і всі перевірки проходять</translation>
    </message>
    <message>
        <source>要通过全部校核（其他条件不变，各项单独调整）：</source>
        <translation>Щоб пройти всі перевірки за незмінних інших умов (кожне значення окремо):</translation>
    </message>
</context>
<context>
    <name>TOperatingWindowChart</name>
    <message>
        <source>本体负载</source>
        <translation>Навантаження модуля</translation>
    </message>
    <message>
        <source>电机扭矩</source>
        <translation>Момент двигуна</translation>
    </message>
    <message>
        <source>电机转速</source>
        <translation>Частота обертання двигуна</translation>
    </message>
    <message>
        <source>加速时间</source>
        <translation>Час розгону</translation>
    </message>
    <message>
        <source>有效行程</source>
        <translation>Робочий хід</translation>
    </message>
    <message>
        <source>全部通过</source>
        <translation>Усе проходить</translation>
    </message>
    <message>
        <source>速度 %1 mm/s，加速度 %2 m/s²，单行程时间 %3 s</source>
        <translation>Швидкість %1 mm/s, прискорення %2 m/s², один хід %3 s</translation>
    </message>
    <message>
        <source>速度 %1 mm/s，加速度 %2 m/s²，有效行程内达不到该速度</source>
        <translation>Швидкість %1 mm/s, прискорення %2 m/s², недосяжна в межах ходу</translation>
    </message>
    <message>
        <source>；全部通过</source>
        <translation>; усе проходить</translation>
    </message>
    <message>
        <source>；未通过：%1</source>
        <translation>; не проходить: %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>单击图中一点：以它的加速度和最大速度重新计算</source>
        <translation>Клацніть точку: перерахунок з її прискоренням і максимальною швидкістю</translation>
    </message>
    <message>
        <source>最大速度</source>
        <translation>Макс. швидкість</translation>
    </message>
    <message>
        <source>输入值</source>
        <translation>Введене</translation>
    </message>
    <message>
        <source>最快 %1 s</source>
        <translation>Найшвидше %1 s</translation>
    </message>
</context>
<context>
    <name>TOperatingWindowDialog</name>
    <message>
        <source>最快运动：加速度 %1 m/s²，最大速度 %2 mm/s，单行程时间 %3 s</source>
        <translation>Найшвидший рух: прискорення %1 m/s², макс. швидкість %2 mm/s, один хід %3 s</translation>
    </message>
    <message>
        <source>采用最快运动</source>
        <translation>Взяти найшвидший</translation>
    </message>
    <message>
        <source>以最快运动的加速度和最大速度重新计算</source>
        <translation>Перерахунок із прискоренням і макс. швидкістю найшвидшого руху</translation>
    </message>
    <message>
        <source>保存图表</source>
        <translation>Зберегти графік</translation>
    </message>
    <message>
        <source>图表保存为PNG或SVG；Ctrl+C 复制</source>
        <translation>Зберегти графік як PNG або SVG; Ctrl+C — копіювати</translation>
    </message>
    <message>
        <source>工作范围</source>
        <translation>Робоча область</translation>
    </message>
</context>
<context>
    <name>TQtUserDialogs</name>
    <message>
        <source>选型文件“%1”已更改。是否保存更改？</source>
        <translation>Файл підбору «%1» змінено. Зберегти зміни?</translation>
    </message>
</context>
<context>
    <name>TResultFrame</name>
    <message>
        <source>保存</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>保存选型文件 (Ctrl+S)</source>
        <translation>Зберегти файл підбору (Ctrl+S)</translation>
    </message>
    <message>
        <source>导出PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>报告和数据图导出为PDF；Ctrl+P 打印</source>
        <translation>Звіт і графік у PDF; Ctrl+P — друк</translation>
    </message>
    <message>
        <source>工作范围</source>
        <translation>Робоча область</translation>
    </message>
    <message>
        <source>速度与加速度的可行区域和最快运动</source>
        <translation>Де проходять швидкість і прискорення, і найшвидший рух</translation>
    </message>
    <message>
        <source>计算过程</source>
        <translation>Розрахунок</translation>
    </message>
    <message>
        <source>每个结果的公式、代入的数值和所用的产品数据</source>
        <translation>Кожен результат із формулою, підставленими числами та використаними даними виробу</translation>
    </message>
</context>
<context>
    <name>TSizingActions</name>
    <message>
        <source>无法打开选型文件“%1”：
%2</source>
        <translation>Не вдається відкрити файл підбору «%1»:
%2</translation>
    </message>
    <message>
        <source>选型文件</source>
        <translation>Файл підбору</translation>
    </message>
    <message>
        <source>报告显示组件无法加载，无法生成PDF。</source>
        <translation>Не вдалося завантажити перегляд звіту; PDF створити неможливо.</translation>
    </message>
    <message>
        <source>打印失败</source>
        <translation>Не вдалося надрукувати</translation>
    </message>
    <message>
        <source>工作范围</source>
        <translation>Робоча область</translation>
    </message>
    <message>
        <source>尚无计算结果：请先在参数页按“计算”。</source>
        <translation>Результату ще немає: спершу натисніть «Розрахунок» на сторінці параметрів.</translation>
    </message>
    <message>
        <source>这不是普通文件，而是设备或管道；只能打开普通文件。</source>
        <translation>Це не звичайний файл, а пристрій чи канал; відкрити можна лише звичайний файл.</translation>
    </message>
    <message>
        <source>附计算过程</source>
        <translation>З розрахунком</translation>
    </message>
    <message>
        <source>计算过程</source>
        <translation>Розрахунок</translation>
    </message>
</context>
<context>
    <name>TSizingFile</name>
    <message>
        <source>传动方式</source>
        <translation>тип приводу</translation>
    </message>
    <message>
        <source>型号系列</source>
        <translation>серія</translation>
    </message>
    <message>
        <source>型号特征</source>
        <translation>варіант</translation>
    </message>
    <message>
        <source>出轴方向</source>
        <translation>вихідний вал</translation>
    </message>
    <message>
        <source>马达方向</source>
        <translation>розташування двигуна</translation>
    </message>
    <message>
        <source>选型文件含有不应有的字段“%1”。</source>
        <translation>Файл підбору містить поле, якого не повинно бути: «%1».</translation>
    </message>
    <message>
        <source>选型文件缺少字段“%1”。</source>
        <translation>У файлі підбору немає поля «%1».</translation>
    </message>
    <message>
        <source>选型文件的字段“%1”应为花括号 { } 中的对象，而不是 %2。</source>
        <translation>Поле «%1» файлу підбору має бути об’єктом у фігурних дужках { }, а не %2.</translation>
    </message>
    <message>
        <source>选型文件的字段“%1”应为引号中的文本，而不是 %2。</source>
        <translation>Поле «%1» файлу підбору має бути текстом у лапках, а не %2.</translation>
    </message>
    <message>
        <source>选型文件的字段“%1”应为数字，而不是 %2。</source>
        <translation>Поле «%1» файлу підбору має бути числом, а не %2.</translation>
    </message>
    <message>
        <source>这不是选型文件：未注明“format”。</source>
        <translation>Це не файл підбору: у ньому немає «format».</translation>
    </message>
    <message>
        <source>这不是选型文件：其格式为 %1，而不是“%2”。</source>
        <translation>Це не файл підбору: його формат %1, а не «%2».</translation>
    </message>
    <message>
        <source>选型文件的版本应为从 1 起的整数，而不是 %1。</source>
        <translation>Версія файлу підбору має бути цілим числом від 1, а не %1.</translation>
    </message>
    <message>
        <source>该选型文件由更新版本的程序写入（文件版本 %1）；本程序读取版本 %2。</source>
        <translation>Файл підбору записано новішою версією програми (версія файлу %1); ця програма читає версію %2.</translation>
    </message>
    <message>
        <source>产品目录中没有%1“%2”；可选：%3。</source>
        <translation>У каталозі немає: %1 «%2»; є: %3.</translation>
    </message>
    <message>
        <source>产品目录中 %3 下没有%1“%2”；可选：%4。</source>
        <translation>У каталозі під %3 немає: %1 «%2»; є: %4.</translation>
    </message>
    <message>
        <source>安装位置“%1”无效；选型文件可用：%2。</source>
        <translation>Положення «%1» не є способом монтажу; файл підбору приймає %2.</translation>
    </message>
    <message>
        <source>型号系列 %1 不支持安装位置“%2”；支持：%3。</source>
        <translation>Серія %1 не допускає монтаж «%2»; допускає: %3.</translation>
    </message>
    <message>
        <source>型号系列 %1 没有导程 %2 mm；可选：%3 mm。</source>
        <translation>Серія %1 не має кроку %2 мм; є: %3 мм.</translation>
    </message>
    <message>
        <source>限位传感器数量应为 0、1、2 或 3，而不是 %1。</source>
        <translation>Кількість кінцевих датчиків має бути 0, 1, 2 або 3, а не %1.</translation>
    </message>
    <message>
        <source>文件不存在。</source>
        <translation>Файл не існує.</translation>
    </message>
    <message>
        <source>这是文件夹，不是选型文件。</source>
        <translation>Це тека, а не файл підбору.</translation>
    </message>
    <message>
        <source>无法读取文件：%1</source>
        <translation>Не вдається прочитати файл: %1</translation>
    </message>
    <message>
        <source>文件过大，不是选型文件（超过 %1 字节）。</source>
        <translation>Файл завеликий для файлу підбору (понад %1 байтів).</translation>
    </message>
    <message>
        <source>文件为空。</source>
        <translation>Файл порожній.</translation>
    </message>
    <message>
        <source>这不是选型文件：不是 JSON 文本（第 %1 个字符处出错）。</source>
        <translation>Це не файл підбору: це не текст JSON (помилка на символі %1).</translation>
    </message>
    <message>
        <source>这不是选型文件：其中没有花括号 { } 中的 JSON 对象。</source>
        <translation>Це не файл підбору: у ньому немає об’єкта JSON у фігурних дужках { }.</translation>
    </message>
    <message>
        <source>型号系列 %1 没有减速比 %2；可选减速比：%3。</source>
        <translation>Серія %1 не має передавального числа %2; є: %3.</translation>
    </message>
    <message>
        <source>选型文件两次给出字段“%1”；每个字段只能给出一次。</source>
        <translation>Файл підбору двічі задає поле «%1»; кожне поле можна задати лише один раз.</translation>
    </message>
    <message>
        <source>选型文件第 %1 个字符处的文本含有控制字符；换行、制表符等须写作 \n、\t。</source>
        <translation>Текст файлу підбору містить керівний символ на символі %1; розриви рядків, табуляції тощо слід писати як \n, \t.</translation>
    </message>
    <message>
        <source>选型文件的字段“%1”中的数字超出范围：数字的大小最多约为 1.8e308，非零时最少约为 4.9e-324。</source>
        <translation>Число в полі «%1» файлу підбору поза діапазоном: числа сягають за величиною приблизно 1.8e308 і, якщо вони не 0, щонайменше приблизно 4.9e-324.</translation>
    </message>
    <message>
        <source>选型文件第 %1 个字符处的数字超出范围：数字的大小最多约为 1.8e308，非零时最少约为 4.9e-324。</source>
        <translation>Число на символі %1 файлу підбору поза діапазоном: числа сягають за величиною приблизно 1.8e308 і, якщо вони не 0, щонайменше приблизно 4.9e-324.</translation>
    </message>
    <message>
        <source>这不是选型文件：第 %1 个字符处不是 UTF-8 文本。</source>
        <translation>Це не файл підбору: на символі %1 це не текст UTF-8.</translation>
    </message>
    <message>
        <source>这不是选型文件：第 %1 个字符处嵌套过深。</source>
        <translation>Це не файл підбору: на символі %1 вкладеність надто глибока.</translation>
    </message>
</context>
<context>
    <name>TSizingInputs</name>
    <message>
        <source>请先选择型号。</source>
        <translation>Спершу виберіть модель.</translation>
    </message>
</context>
<context>
    <name>TSizingSheet</name>
    <message>
        <source>侧置丝杆公式</source>
        <translation>формули для гвинта біля напрямної</translation>
    </message>
    <message>
        <source>竖直轴公式</source>
        <translation>формула вертикальної осі</translation>
    </message>
    <message>
        <source>标准公式</source>
        <translation>стандартні формули</translation>
    </message>
    <message>
        <source>本体负载</source>
        <translation>Навантаження корпусу</translation>
    </message>
    <message>
        <source>本体负载表第 %1 行（%2，%3）：%4</source>
        <translation>Таблиця навантаження корпусу, рядок %1 (%2, %3): %4</translation>
    </message>
    <message>
        <source>速度档 %1 m/s：除数 k = %2</source>
        <translation>Діапазон швидкості %1 м/с: дільник k = %2</translation>
    </message>
    <message>
        <source>最大速度</source>
        <translation>максимальна швидкість</translation>
    </message>
    <message>
        <source>加速度</source>
        <translation>прискорення</translation>
    </message>
    <message>
        <source>重力加速度</source>
        <translation>прискорення вільного падіння</translation>
    </message>
    <message>
        <source>速度折减除数</source>
        <translation>дільник зниження за швидкістю</translation>
    </message>
    <message>
        <source>Z 向许用力</source>
        <translation>допустима сила по Z</translation>
    </message>
    <message>
        <source>Y 向许用力</source>
        <translation>допустима сила по Y</translation>
    </message>
    <message>
        <source>绕 Z 轴许用力矩</source>
        <translation>допустимий момент навколо осі Z</translation>
    </message>
    <message>
        <source>绕 Y 轴许用力矩</source>
        <translation>допустимий момент навколо осі Y</translation>
    </message>
    <message>
        <source>绕 X 轴许用力矩</source>
        <translation>допустимий момент навколо осі X</translation>
    </message>
    <message>
        <source>负载质量</source>
        <translation>маса навантаження</translation>
    </message>
    <message>
        <source>有效行程</source>
        <translation>робочий хід</translation>
    </message>
    <message>
        <source>轴自身的运动质量</source>
        <translation>рухома маса самої осі</translation>
    </message>
    <message>
        <source>滑台附加质量</source>
        <translation>додаткова маса каретки</translation>
    </message>
    <message>
        <source>计算质量</source>
        <translation>розрахункова маса</translation>
    </message>
    <message>
        <source>负载偏心 Dx</source>
        <translation>зміщення навантаження Dx</translation>
    </message>
    <message>
        <source>负载偏心 Dy</source>
        <translation>зміщення навантаження Dy</translation>
    </message>
    <message>
        <source>负载偏心 Dz</source>
        <translation>зміщення навантаження Dz</translation>
    </message>
    <message>
        <source>力臂（含 3 mm 余量）</source>
        <translation>плече сили (з припуском 3 мм)</translation>
    </message>
    <message>
        <source>本体附加偏心 Z</source>
        <translation>додаткове зміщення корпусу по Z</translation>
    </message>
    <message>
        <source>导轨至丝杆或皮带中心 Z 向距离</source>
        <translation>відстань по Z від напрямної до осі гвинта або паса</translation>
    </message>
    <message>
        <source>导轨至丝杆或皮带中心 Y 向距离</source>
        <translation>відстань по Y від напрямної до осі гвинта або паса</translation>
    </message>
    <message>
        <source>使用率分项</source>
        <translation>складова використання</translation>
    </message>
    <message>
        <source>本体负载使用率</source>
        <translation>використання навантаження корпусу</translation>
    </message>
    <message>
        <source>电机转速</source>
        <translation>Швидкість двигуна</translation>
    </message>
    <message>
        <source>导程</source>
        <translation>крок</translation>
    </message>
    <message>
        <source>减速比</source>
        <translation>передавальне відношення</translation>
    </message>
    <message>
        <source>有效导程（电机每转的行程）</source>
        <translation>ефективний крок (хід за оберт двигуна)</translation>
    </message>
    <message>
        <source>电机最高转速</source>
        <translation>найвища швидкість двигуна</translation>
    </message>
    <message>
        <source>加速时间</source>
        <translation>Час розгону</translation>
    </message>
    <message>
        <source>加速时间警告值：以同样的角加速度达到 3000 r/min 的时间</source>
        <translation>попереджувальний час: час до 3000 об/хв з тим самим кутовим прискоренням</translation>
    </message>
    <message>
        <source>电机扭矩</source>
        <translation>Момент двигуна</translation>
    </message>
    <message>
        <source>系列中有电机的功率不小于 Ps</source>
        <translation>двигун серії має щонайменше Ps</translation>
    </message>
    <message>
        <source>电机系列表：%1（%2）</source>
        <translation>Таблиця серій двигунів: %1 (%2)</translation>
    </message>
    <message>
        <source>皮带传动</source>
        <translation>пасова передача</translation>
    </message>
    <message>
        <source>丝杆传动</source>
        <translation>гвинтова передача</translation>
    </message>
    <message>
        <source>滑台与滑块质量</source>
        <translation>маса каретки та блоків</translation>
    </message>
    <message>
        <source>皮带与皮带轮质量</source>
        <translation>маса паса і шківів</translation>
    </message>
    <message>
        <source>丝杆惯量</source>
        <translation>інерція гвинта</translation>
    </message>
    <message>
        <source>电机转子惯量</source>
        <translation>інерція ротора двигуна</translation>
    </message>
    <message>
        <source>扭矩界限</source>
        <translation>межа моменту</translation>
    </message>
    <message>
        <source>超过界限时假定的电机转子惯量</source>
        <translation>інерція ротора, прийнята понад межу</translation>
    </message>
    <message>
        <source>减速机惯量</source>
        <translation>інерція редуктора</translation>
    </message>
    <message>
        <source>联轴器惯量</source>
        <translation>інерція муфти</translation>
    </message>
    <message>
        <source>空载扭矩</source>
        <translation>момент холостого ходу</translation>
    </message>
    <message>
        <source>空载扭矩除以减速比</source>
        <translation>момент холостого ходу, поділений на відношення</translation>
    </message>
    <message>
        <source>电缸整体摩擦系数</source>
        <translation>загальний коефіцієнт тертя приводу</translation>
    </message>
    <message>
        <source>加速阶段电机转动的圈数</source>
        <translation>оберти двигуна під час розгону</translation>
    </message>
    <message>
        <source>电机角加速度</source>
        <translation>кутове прискорення двигуна</translation>
    </message>
    <message>
        <source>力项的加速度</source>
        <translation>прискорення силової складової</translation>
    </message>
    <message>
        <source>电机需要的扭矩，第一次计算</source>
        <translation>потрібний момент двигуна, перший розрахунок</translation>
    </message>
    <message>
        <source>超过扭矩界限时以 Jm2 再算一次</source>
        <translation>понад межу моменту — повторний розрахунок з Jm2</translation>
    </message>
    <message>
        <source>是</source>
        <translation>так</translation>
    </message>
    <message>
        <source>否</source>
        <translation>ні</translation>
    </message>
    <message>
        <source>电机需要的扭矩，第二次计算</source>
        <translation>потрібний момент двигуна, другий розрахунок</translation>
    </message>
    <message>
        <source>电机需要的扭矩</source>
        <translation>потрібний момент двигуна</translation>
    </message>
    <message>
        <source>无</source>
        <translation>немає</translation>
    </message>
    <message>
        <source>标准伺服规格：额定扭矩不小于 T 的最小者</source>
        <translation>стандартний серворозмір: найменший, чий номінальний момент покриває T</translation>
    </message>
    <message>
        <source>系列的电机功率</source>
        <translation>потужності двигунів серії</translation>
    </message>
    <message>
        <source>推荐伺服电机：系列中不小于 Ps 的最小功率</source>
        <translation>рекомендований сервомотор: найменша потужність серії, не менша за Ps</translation>
    </message>
    <message>
        <source>单行程时间</source>
        <translation>Час одного ходу</translation>
    </message>
    <message>
        <source>加速与减速所用的行程</source>
        <translation>хід на розгін і гальмування</translation>
    </message>
    <message>
        <source>计算过程</source>
        <translation>Розрахунок</translation>
    </message>
    <message>
        <source>通过</source>
        <translation>виконано</translation>
    </message>
    <message>
        <source>不通过</source>
        <translation>НЕ ВИКОНАНО</translation>
    </message>
    <message>
        <source>符号</source>
        <translation>Символ</translation>
    </message>
    <message>
        <source>含义</source>
        <translation>Значення</translation>
    </message>
    <message>
        <source>公式</source>
        <translation>Формула</translation>
    </message>
    <message>
        <source>代入数值</source>
        <translation>Підстановка</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Одиниця</translation>
    </message>
    <message>
        <source>min(上限, 额定值 / k)</source>
        <translation>min(межа, номінал / k)</translation>
    </message>
</context>
<context>
    <name>TTypeFrame</name>
    <message>
        <source>按负载找驱动</source>
        <translation>Пошук за навантаженням</translation>
    </message>
    <message>
        <source>输入负载条件，列出所有能承载它的配置（Ctrl+F）</source>
        <translation>Введіть навантаження й перегляньте всі конфігурації, що його витримують (Ctrl+F)</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>打开选型文件 (Ctrl+O)</source>
        <translation>Відкрити файл підбору (Ctrl+O)</translation>
    </message>
</context>
</TS>
