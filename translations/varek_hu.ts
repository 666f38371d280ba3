<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="zh_CN">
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
        <translation>Másolás szövegként</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Bezárás</translation>
    </message>
</context>
<context>
    <name>TConfigFrame</name>
    <message>
        <source>“%1”的值 %2 无法在参数页输入（只能输入不带符号的十进制数）。</source>
        <translation>A(z) „%1” %2 értéke nem írható be a paraméteroldalon (csak előjel nélküli tizedes szám adható meg).</translation>
    </message>
</context>
<context>
    <name>TDataGraphsFrame</name>
    <message>
        <source>保存图表</source>
        <translation>Diagram mentése</translation>
    </message>
    <message>
        <source>图表保存为PNG或SVG；Ctrl+C 复制</source>
        <translation>A diagram mentése PNG vagy SVG formátumban; Ctrl+C: másolás</translation>
    </message>
</context>
<context>
    <name>TFastestMove</name>
    <message>
        <source>没有能通过全部校核的加速度和最大速度</source>
        <translation>Nincs olyan gyorsulás és maximális sebesség, amely minden ellenőrzésen átmegy</translation>
    </message>
</context>
<context>
    <name>TFindDriveWindow</name>
    <message>
        <source>按负载找驱动</source>
        <translation>Hajtás keresése terhelés szerint</translation>
    </message>
    <message>
        <source>传动方式：</source>
        <translation>Hajtásmód:</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>Mind</translation>
    </message>
    <message>
        <source>也显示未通过的配置及其未通过的校核</source>
        <translation>A nem megfelelő konfigurációk is</translation>
    </message>
    <message>
        <source>排序：</source>
        <translation>Rendezés:</translation>
    </message>
    <message>
        <source>推荐顺序</source>
        <translation>Legjobb elöl</translation>
    </message>
    <message>
        <source>双击一行或按回车：选用该配置，显示其计算结果</source>
        <translation>Dupla kattintás egy soron vagy Enter: a konfiguráció használata és eredményei</translation>
    </message>
    <message>
        <source>计算拒绝了 %1 个配置：%2</source>
        <translation>A számítás %1 konfigurációt elutasít: %2</translation>
    </message>
    <message>
        <source>最常未通过的校核：%1（%2 个配置）</source>
        <translation>A leggyakrabban nem teljesülő ellenőrzés: %1 (%2 konfiguráció)</translation>
    </message>
    <message>
        <source>所有导程和减速比</source>
        <translation>Minden emelkedés és áttétel</translation>
    </message>
    <message>
        <source>%1 个配置中有 %2 个能承载此负载，表中显示 %3 行。</source>
        <translation>%1 konfigurációból %2 bírja ezt a terhelést; a táblázat %3 sort mutat.</translation>
    </message>
    <message>
        <source>另有 %1 条路径未计算：其系列不能按“%2”安装。</source>
        <translation>%1 útvonal kimaradt: a sorozatuk nem szerelhető „%2” helyzetben.</translation>
    </message>
</context>
<context>
    <name>TFoundConfigurationModel</name>
    <message>
        <source>本体负载</source>
        <translation>Modul terhelése</translation>
    </message>
    <message>
        <source>电机扭矩</source>
        <translation>Motornyomaték</translation>
    </message>
    <message>
        <source>电机转速</source>
        <translation>Motorfordulatszám</translation>
    </message>
    <message>
        <source>加速时间</source>
        <translation>Gyorsítási idő</translation>
    </message>
    <message>
        <source>单行程时间</source>
        <translation>Egy löket ideje</translation>
    </message>
    <message>
        <source>型号</source>
        <translation>Típus</translation>
    </message>
    <message>
        <source>传动方式</source>
        <translation>Hajtásmód</translation>
    </message>
    <message>
        <source>型号特征</source>
        <translation>Változat</translation>
    </message>
    <message>
        <source>出轴/马达方向</source>
        <translation>Kimenet / motor</translation>
    </message>
    <message>
        <source>导程</source>
        <translation>Emelkedés</translation>
    </message>
    <message>
        <source>减速比</source>
        <translation>Áttétel</translation>
    </message>
    <message>
        <source>使用率</source>
        <translation>Kihaszn.</translation>
    </message>
    <message>
        <source>扭矩</source>
        <translation>Nyomaték</translation>
    </message>
    <message>
        <source>电机</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>转速</source>
        <translation>Fordulat</translation>
    </message>
    <message>
        <source>单行程</source>
        <translation>Löket</translation>
    </message>
    <message>
        <source>最大质量</source>
        <translation>Max. tömeg</translation>
    </message>
    <message>
        <source>未通过的校核</source>
        <translation>Nem teljesült ellenőrzések</translation>
    </message>
    <message>
        <source>加速度 %1 m/s²，最大速度 %2 mm/s</source>
        <translation>Gyorsulás %1 m/s², maximális sebesség %2 mm/s</translation>
    </message>
    <message>
        <source>最快单行程</source>
        <translation>Leggyorsabb löket</translation>
    </message>
    <message>
        <source>此配置对此负载最快的单行程：不受所输入的加速度和最大速度限制，只受驱动本身限制</source>
        <translation>A konfiguráció leggyorsabb lökete ennél a terhelésnél: nem a megadott gyorsulás és maximális sebesség, csak maga a hajtás korlátozza</translation>
    </message>
</context>
<context>
    <name>TMarginsBox</name>
    <message>
        <source>无可通过的值</source>
        <translation>egyetlen érték sem felel meg</translation>
    </message>
    <message>
        <source>在 1/1000 至 1000 倍范围内不受限</source>
        <translation>nincs korlát az érték 1/1000-e és 1000-szerese között</translation>
    </message>
    <message>
        <source>余量：其他条件不变时，各项单独在以下范围内，全部校核均通过</source>
        <translation>Tartalékok, minden más változatlansága mellett: egyenként ezeken a tartományokon belül minden ellenőrzés teljesül</translation>
    </message>
    <message>
        <source>要通过全部校核（其他条件不变，各项单独调整）：</source>
        <translation>Az összes ellenőrzés teljesítéséhez, minden más változatlansága mellett (egyenként):</translation>
    </message>
</context>
<context>
    <name>TOperatingWindowChart</name>
    <message>
        <source>本体负载</source>
        <translation>Modul terhelése</translation>
    </message>
    <message>
        <source>电机扭矩</source>
        <translation>Motornyomaték</translation>
    </message>
    <message>
        <source>电机转速</source>
        <translation>Motor fordulatszáma</translation>
    </message>
    <message>
        <source>加速时间</source>
        <translation>Gyorsítási idő</translation>
    </message>
    <message>
        <source>有效行程</source>
        <translation>Hasznos löket</translation>
    </message>
    <message>
        <source>全部通过</source>
        <translation>Minden megfelel</translation>
    </message>
    <message>
        <source>速度 %1 mm/s，加速度 %2 m/s²，单行程时间 %3 s</source>
        <translation>Sebesség %1 mm/s, gyorsulás %2 m/s², egy löket %3 s</translation>
    </message>
    <message>
        <source>速度 %1 mm/s，加速度 %2 m/s²，有效行程内达不到该速度</source>
        <translation>Sebesség %1 mm/s, gyorsulás %2 m/s², a löketen belül nem érhető el</translation>
    </message>
    <message>
        <source>；全部通过</source>
        <translation>; minden megfelel</translation>
    </message>
    <message>
        <source>；未通过：%1</source>
        <translation>; nem felel meg: %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>单击图中一点：以它的加速度和最大速度重新计算</source>
        <translation>Kattintson egy pontra: újraszámolás annak gyorsulásával és maximális sebességével</translation>
    </message>
    <message>
        <source>最大速度</source>
        <translation>Maximális sebesség</translation>
    </message>
    <message>
        <source>输入值</source>
        <translation>Megadott</translation>
    </message>
    <message>
        <source>最快 %1 s</source>
        <translation>Leggyorsabb %1 s</translation>
    </message>
</context>
<context>
    <name>TOperatingWindowDialog</name>
    <message>
        <source>最快运动：加速度 %1 m/s²，最大速度 %2 mm/s，单行程时间 %3 s</source>
        <translation>Leggyorsabb mozgás: gyorsulás %1 m/s², maximális sebesség %2 mm/s, egy löket %3 s</translation>
    </message>
    <message>
        <source>采用最快运动</source>
        <translation>Leggyorsabb használata</translation>
    </message>
    <message>
        <source>以最快运动的加速度和最大速度重新计算</source>
        <translation>Újraszámolás a leggyorsabb mozgás gyorsulásával és maximális sebességével</translation>
    </message>
    <message>
        <source>保存图表</source>
        <translation>Diagram mentése</translation>
    </message>
    <message>
        <source>图表保存为PNG或SVG；Ctrl+C 复制</source>
        <translation>A diagram mentése PNG vagy SVG formátumban; Ctrl+C: másolás</translation>
    </message>
    <message>
        <source>工作范围</source>
        <translation>Működési tartomány</translation>
    </message>
</context>
<context>
    <name>TQtUserDialogs</name>
    <message>
        <source>选型文件“%1”已更改。是否保存更改？</source>
        <translation>A(z) „%1” méretezési fájl megváltozott. Menti a változásokat?</translation>
    </message>
</context>
<context>
    <name>TResultFrame</name>
    <message>
        <source>保存</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>保存选型文件 (Ctrl+S)</source>
        <translation>A méretezési fájl mentése (Ctrl+S)</translation>
    </message>
    <message>
        <source>导出PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>报告和数据图导出为PDF；Ctrl+P 打印</source>
        <translation>A jelentés és a diagram PDF-ben; Ctrl+P: nyomtatás</translation>
    </message>
    <message>
        <source>工作范围</source>
        <translation>Működési tartomány</translation>
    </message>
    <message>
        <source>速度与加速度的可行区域和最快运动</source>
        <translation>Ahol a sebesség és a gyorsulás megfelel, és a leggyorsabb mozgás</translation>
    </message>
    <message>
        <source>计算过程</source>
        <translation>Számítás</translation>
    </message>
    <message>
        <source>每个结果的公式、代入的数值和所用的产品数据</source>
        <translation>Minden eredmény a képletével, a behelyettesített értékekkel és a felhasznált termékadatokkal</translation>
    </message>
</context>
<context>
    <name>TSizingActions</name>
    <message>
        <source>无法打开选型文件“%1”：
%2</source>
        <translation>A(z) „%1” méretezési fájl nem nyitható meg:
%2</translation>
    </message>
    <message>
        <source>选型文件</source>
        <translation>Méretezési fájl</translation>
    </message>
    <message>
        <source>报告显示组件无法加载，无法生成PDF。</source>
        <translation>A jelentésnézet nem tölthető be, PDF nem készíthető.</translation>
    </message>
    <message>
        <source>打印失败</source>
        <translation>A nyomtatás sikertelen</translation>
    </message>
    <message>
        <source>工作范围</source>
        <translation>Működési tartomány</translation>
    </message>
    <message>
        <source>尚无计算结果：请先在参数页按“计算”。</source>
        <translation>Még nincs eredmény: előbb nyomja meg a „Számítás” gombot a paraméterek oldalán.</translation>
    </message>
    <message>
        <source>这不是普通文件，而是设备或管道；只能打开普通文件。</source>
        <translation>Ez nem közönséges fájl, hanem eszköz vagy csővezeték; csak közönséges fájl nyitható meg.</translation>
    </message>
    <message>
        <source>附计算过程</source>
        <translation>A számítással együtt</translation>
    </message>
    <message>
        <source>计算过程</source>
        <translation>Számítás</translation>
    </message>
</context>
<context>
    <name>TSizingFile</name>
    <message>
        <source>传动方式</source>
        <translation>hajtásmód</translation>
    </message>
    <message>
        <source>型号系列</source>
        <translation>típussorozat</translation>
    </message>
    <message>
        <source>型号特征</source>
        <translation>típusváltozat</translation>
    </message>
    <message>
        <source>出轴方向</source>
        <translation>kimenő tengely</translation>
    </message>
    <message>
        <source>马达方向</source>
        <translation>motor elhelyezése</translation>
    </message>
    <message>
        <source>选型文件含有不应有的字段“%1”。</source>
        <translation>A méretezési fájlban olyan mező van, amely nem lehetne benne: „%1”.</translation>
    </message>
    <message>
        <source>选型文件缺少字段“%1”。</source>
        <translation>A méretezési fájlból hiányzik a(z) „%1” mező.</translation>
    </message>
    <message>
        <source>选型文件的字段“%1”应为花括号 { } 中的对象，而不是 %2。</source>
        <translation>A méretezési fájl „%1” mezőjének kapcsos zárójelek { } közötti objektumnak kell lennie, nem %2.</translation>
    </message>
    <message>
        <source>选型文件的字段“%1”应为引号中的文本，而不是 %2。</source>
        <translation>A méretezési fájl „%1” mezőjének idézőjelek közötti szövegnek kell lennie, nem %2.</translation>
    </message>
    <message>
        <source>选型文件的字段“%1”应为数字，而不是 %2。</source>
        <translation>A méretezési fájl „%1” mezőjének számnak kell lennie, nem %2.</translation>
    </message>
    <message>
        <source>这不是选型文件：未注明“format”。</source>
        <translation>Ez nem méretezési fájl: nincs benne „format”.</translation>
    </message>
    <message>
        <source>这不是选型文件：其格式为 %1，而不是“%2”。</source>
        <translation>Ez nem méretezési fájl: a formátuma %1, nem „%2”.</translation>
    </message>
    <message>
        <source>选型文件的版本应为从 1 起的整数，而不是 %1。</source>
        <translation>A méretezési fájl verziója 1-től kezdődő egész szám kell legyen, nem %1.</translation>
    </message>
    <message>
        <source>该选型文件由更新版本的程序写入（文件版本 %1）；本程序读取版本 %2。</source>
        <translation>A méretezési fájlt a program újabb verziója írta (fájlverzió: %1); ez a program a(z) %2. verziót olvassa.</translation>
    </message>
    <message>
        <source>产品目录中没有%1“%2”；可选：%3。</source>
        <translation>A katalógusban nincs „%2” %1; választható: %3.</translation>
    </message>
    <message>
        <source>产品目录中 %3 下没有%1“%2”；可选：%4。</source>
        <translation>A katalógusban %3 alatt nincs „%2” %1; választható: %4.</translation>
    </message>
    <message>
        <source>安装位置“%1”无效；选型文件可用：%2。</source>
        <translation>A(z) „%1” nem szerelési helyzet; a méretezési fájl ezeket fogadja el: %2.</translation>
    </message>
    <message>
        <source>型号系列 %1 不支持安装位置“%2”；支持：%3。</source>
        <translation>A(z) %1 sorozat nem szerelhető így: „%2”; lehetséges: %3.</translation>
    </message>
    <message>
        <source>型号系列 %1 没有导程 %2 mm；可选：%3 mm。</source>
        <translation>A(z) %1 sorozatnak nincs %2 mm menetemelkedése; választható: %3 mm.</translation>
    </message>
    <message>
        <source>限位传感器数量应为 0、1、2 或 3，而不是 %1。</source>
        <translation>A végálláskapcsolók száma 0, 1, 2 vagy 3 lehet, nem %1.</translation>
    </message>
    <message>
        <source>文件不存在。</source>
        <translation>A fájl nem létezik.</translation>
    </message>
    <message>
        <source>这是文件夹，不是选型文件。</source>
        <translation>Ez egy mappa, nem méretezési fájl.</translation>
    </message>
    <message>
        <source>无法读取文件：%1</source>
        <translation>A fájl nem olvasható: %1</translation>
    </message>
    <message>
        <source>文件过大，不是选型文件（超过 %1 字节）。</source>
        <translation>A fájl túl nagy ahhoz, hogy méretezési fájl legyen (több mint %1 bájt).</translation>
    </message>
    <message>
        <source>文件为空。</source>
        <translation>A fájl üres.</translation>
    </message>
    <message>
        <source>这不是选型文件：不是 JSON 文本（第 %1 个字符处出错）。</source>
        <translation>Ez nem méretezési fájl: nem JSON szöveg (a(z) %1. karakternél hibás).</translation>
    </message>
    <message>
        <source>这不是选型文件：其中没有花括号 { } 中的 JSON 对象。</source>
        <translation>Ez nem méretezési fájl: nincs benne kapcsos zárójelek { } közötti JSON-objektum.</translation>
    </message>
    <message>
        <source>型号系列 %1 没有减速比 %2；可选减速比：%3。</source>
        <translation>A(z) %1 sorozatnak nincs %2 áttétele; választható: %3.</translation>
    </message>
    <message>
        <source>选型文件两次给出字段“%1”；每个字段只能给出一次。</source>
        <translation>A méretezési fájl kétszer adja meg a(z) „%1” mezőt; minden mező csak egyszer adható meg.</translation>
    </message>
    <message>
        <source>选型文件第 %1 个字符处的文本含有控制字符；换行、制表符等须写作 \n、\t。</source>
        <translation>A méretezési fájl szövege vezérlőkaraktert tartalmaz a(z) %1. karakternél; a sortörést, a tabulátort és hasonlókat \n, \t alakban kell írni.</translation>
    </message>
    <message>
        <source>选型文件的字段“%1”中的数字超出范围：数字的大小最多约为 1.8e308，非零时最少约为 4.9e-324。</source>
        <translation>A méretezési fájl „%1” mezőjében lévő szám kívül esik a tartományon: a számok nagysága legfeljebb kb. 1.8e308, és ha nem 0, legalább kb. 4.9e-324.</translation>
    </message>
    <message>
        <source>选型文件第 %1 个字符处的数字超出范围：数字的大小最多约为 1.8e308，非零时最少约为 4.9e-324。</source>
        <translation>A méretezési fájl %1. karakterénél lévő szám kívül esik a tartományon: a számok nagysága legfeljebb kb. 1.8e308, és ha nem 0, legalább kb. 4.9e-324.</translation>
    </message>
    <message>
        <source>这不是选型文件：第 %1 个字符处不是 UTF-8 文本。</source>
        <translation>Ez nem méretezési fájl: a(z) %1. karakternél nem UTF-8 szöveg.</translation>
    </message>
    <message>
        <source>这不是选型文件：第 %1 个字符处嵌套过深。</source>
        <translation>Ez nem méretezési fájl: a(z) %1. karakternél túl mélyen egymásba ágyazott.</translation>
    </message>
</context>
<context>
    <name>TSizingInputs</name>
    <message>
        <source>请先选择型号。</source>
        <translation>Először válasszon típust.</translation>
    </message>
</context>
<context>
    <name>TSizingSheet</name>
    <message>
        <source>侧置丝杆公式</source>
        <translation>képletek a sín melletti orsóhoz</translation>
    </message>
    <message>
        <source>竖直轴公式</source>
        <translation>függőleges tengely képlete</translation>
    </message>
    <message>
        <source>标准公式</source>
        <translation>standard képletek</translation>
    </message>
    <message>
        <source>本体负载</source>
        <translation>Test terhelése</translation>
    </message>
    <message>
        <source>本体负载表第 %1 行（%2，%3）：%4</source>
        <translation>Testterhelési táblázat, %1. sor (%2, %3): %4</translation>
    </message>
    <message>
        <source>速度档 %1 m/s：除数 k = %2</source>
        <translation>Sebességsáv %1 m/s: osztó k = %2</translation>
    </message>
    <message>
        <source>最大速度</source>
        <translation>legnagyobb sebesség</translation>
    </message>
    <message>
        <source>加速度</source>
        <translation>gyorsulás</translation>
    </message>
    <message>
        <source>重力加速度</source>
        <translation>nehézségi gyorsulás</translation>
    </message>
    <message>
        <source>速度折减除数</source>
        <translation>sebesség szerinti csökkentő osztó</translation>
    </message>
    <message>
        <source>Z 向许用力</source>
        <translation>megengedett erő Z irányban</translation>
    </message>
    <message>
        <source>Y 向许用力</source>
        <translation>megengedett erő Y irányban</translation>
    </message>
    <message>
        <source>绕 Z 轴许用力矩</source>
        <translation>megengedett nyomaték a Z tengely körül</translation>
    </message>
    <message>
        <source>绕 Y 轴许用力矩</source>
        <translation>megengedett nyomaték az Y tengely körül</translation>
    </message>
    <message>
        <source>绕 X 轴许用力矩</source>
        <translation>megengedett nyomaték az X tengely körül</translation>
    </message>
    <message>
        <source>负载质量</source>
        <translation>teher tömege</translation>
    </message>
    <message>
        <source>有效行程</source>
        <translation>hasznos löket</translation>
    </message>
    <message>
        <source>轴自身的运动质量</source>
        <translation>a tengely saját mozgó tömege</translation>
    </message>
    <message>
        <source>滑台附加质量</source>
        <translation>a szán járulékos tömege</translation>
    </message>
    <message>
        <source>计算质量</source>
        <translation>számítási tömeg</translation>
    </message>
    <message>
        <source>负载偏心 Dx</source>
        <translation>teher eltolása Dx</translation>
    </message>
    <message>
        <source>负载偏心 Dy</source>
        <translation>teher eltolása Dy</translation>
    </message>
    <message>
        <source>负载偏心 Dz</source>
        <translation>teher eltolása Dz</translation>
    </message>
    <message>
        <source>力臂（含 3 mm 余量）</source>
        <translation>erőkar (a 3 mm ráhagyással)</translation>
    </message>
    <message>
        <source>本体附加偏心 Z</source>
        <translation>a test járulékos Z eltolása</translation>
    </message>
    <message>
        <source>导轨至丝杆或皮带中心 Z 向距离</source>
        <translation>Z távolság a síntől az orsó vagy a szíj tengelyéig</translation>
    </message>
    <message>
        <source>导轨至丝杆或皮带中心 Y 向距离</source>
        <translation>Y távolság a síntől az orsó vagy a szíj tengelyéig</translation>
    </message>
    <message>
        <source>使用率分项</source>
        <translation>a kihasználtság része</translation>
    </message>
    <message>
        <source>本体负载使用率</source>
        <translation>test kihasználtsága</translation>
    </message>
    <message>
        <source>电机转速</source>
        <translation>Motor fordulatszáma</translation>
    </message>
    <message>
        <source>导程</source>
        <translation>menetemelkedés</translation>
    </message>
    <message>
        <source>减速比</source>
        <translation>áttétel</translation>
    </message>
    <message>
        <source>有效导程（电机每转的行程）</source>
        <translation>hatásos menetemelkedés (út motorfordulatonként)</translation>
    </message>
    <message>
        <source>电机最高转速</source>
        <translation>a motor legnagyobb fordulatszáma</translation>
    </message>
    <message>
        <source>加速时间</source>
        <translation>Gyorsítási idő</translation>
    </message>
    <message>
        <source>加速时间警告值：以同样的角加速度达到 3000 r/min 的时间</source>
        <translation>gyorsítási figyelmeztető idő: 3000 r/min eléréséig ugyanakkora szöggyorsulással</translation>
    </message>
    <message>
        <source>电机扭矩</source>
        <translation>Motor nyomatéka</translation>
    </message>
    <message>
        <source>系列中有电机的功率不小于 Ps</source>
        <translation>a sorozat egyik motorja legalább Ps</translation>
    </message>
    <message>
        <source>电机系列表：%1（%2）</source>
        <translation>Motorsorozat-táblázat: %1 (%2)</translation>
    </message>
    <message>
        <source>皮带传动</source>
        <translation>szíjhajtás</translation>
    </message>
    <message>
        <source>丝杆传动</source>
        <translation>orsós hajtás</translation>
    </message>
    <message>
        <source>滑台与滑块质量</source>
        <translation>a szán és a kocsik tömege</translation>
    </message>
    <message>
        <source>皮带与皮带轮质量</source>
        <translation>a szíj és a szíjtárcsák tömege</translation>
    </message>
    <message>
        <source>丝杆惯量</source>
        <translation>az orsó tehetetlensége</translation>
    </message>
    <message>
        <source>电机转子惯量</source>
        <translation>a motor forgórészének tehetetlensége</translation>
    </message>
    <message>
        <source>扭矩界限</source>
        <translation>nyomatékhatár</translation>
    </message>
    <message>
        <source>超过界限时假定的电机转子惯量</source>
        <translation>a határ fölött feltételezett forgórész-tehetetlenség</translation>
    </message>
    <message>
        <source>减速机惯量</source>
        <translation>a hajtómű tehetetlensége</translation>
    </message>
    <message>
        <source>联轴器惯量</source>
        <translation>a tengelykapcsoló tehetetlensége</translation>
    </message>
    <message>
        <source>空载扭矩</source>
        <translation>üresjárati nyomaték</translation>
    </message>
    <message>
        <source>空载扭矩除以减速比</source>
        <translation>üresjárati nyomaték osztva az áttétellel</translation>
    </message>
    <message>
        <source>电缸整体摩擦系数</source>
        <translation>a hajtás teljes súrlódási tényezője</translation>
    </message>
    <message>
        <source>加速阶段电机转动的圈数</source>
        <translation>motorfordulatok a gyorsítás alatt</translation>
    </message>
    <message>
        <source>电机角加速度</source>
        <translation>a motor szöggyorsulása</translation>
    </message>
    <message>
        <source>力项的加速度</source>
        <translation>az erőtag gyorsulása</translation>
    </message>
    <message>
        <source>电机需要的扭矩，第一次计算</source>
        <translation>a motor szükséges nyomatéka, első számítás</translation>
    </message>
    <message>
        <source>超过扭矩界限时以 Jm2 再算一次</source>
        <translation>a nyomatékhatár fölött újraszámolva Jm2-vel</translation>
    </message>
    <message>
        <source>是</source>
        <translation>igen</translation>
    </message>
    <message>
        <source>否</source>
        <translation>nem</translation>
    </message>
    <message>
        <source>电机需要的扭矩，第二次计算</source>
        <translation>a motor szükséges nyomatéka, második számítás</translation>
    </message>
    <message>
        <source>电机需要的扭矩</source>
        <translation>a motor szükséges nyomatéka</translation>
    </message>
    <message>
        <source>无</source>
        <translation>nincs</translation>
    </message>
    <message>
        <source>标准伺服规格：额定扭矩不小于 T 的最小者</source>
        <translation>szabványos szervoméret: a legkisebb, amelynek névleges nyomatéka fedezi T-t</translation>
    </message>
    <message>
        <source>系列的电机功率</source>
        <translation>a sorozat motorteljesítményei</translation>
    </message>
    <message>
        <source>推荐伺服电机：系列中不小于 Ps 的最小功率</source>
        <translation>ajánlott szervomotor: a sorozat legkisebb, legalább Ps teljesítménye</translation>
    </message>
    <message>
        <source>单行程时间</source>
        <translation>Egy löket ideje</translation>
    </message>
    <message>
        <source>加速与减速所用的行程</source>
        <translation>a gyorsításhoz és lassításhoz használt út</translation>
    </message>
    <message>
        <source>计算过程</source>
        <translation>Számítás</translation>
    </message>
    <message>
        <source>通过</source>
        <translation>megfelel</translation>
    </message>
    <message>
        <source>不通过</source>
        <translation>NEM FELEL MEG</translation>
    </message>
    <message>
        <source>符号</source>
        <translation>Jel</translation>
    </message>
    <message>
        <source>含义</source>
        <translation>Jelentés</translation>
    </message>
    <message>
        <source>公式</source>
        <translation>Képlet</translation>
    </message>
    <message>
        <source>代入数值</source>
        <translation>Behelyettesítve</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Eredmény</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Mértékegység</translation>
    </message>
    <message>
        <source>min(上限, 额定值 / k)</source>
        <translation>min(felső határ, névleges / k)</translation>
    </message>
</context>
<context>
    <name>TTypeFrame</name>
    <message>
        <source>按负载找驱动</source>
        <translation>Keresés terhelés szerint</translation>
    </message>
    <message>
        <source>输入负载条件，列出所有能承载它的配置（Ctrl+F）</source>
        <translation>Adja meg a terhelést, és lássa az összes megfelelő konfigurációt (Ctrl+F)</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Megnyitás</translation>
    </message>
    <message>
        <source>打开选型文件 (Ctrl+O)</source>
        <translation>Méretezési fájl megnyitása (Ctrl+O)</translation>
    </message>
</context>
</TS>
