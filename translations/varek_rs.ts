<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr" sourcelanguage="zh_CN">
<context>
    <name>QFileDialog</name>
    <message>
        <source>Save As</source>
        <translation>Sačuvaj kao</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>Traži u:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Ime datoteke:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Datoteke tipa:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Sačuvaj</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Izaberi</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Nazad</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Idi nazad</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Napred</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Idi napred</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Nadređena fascikla</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Idi u nadređenu fasciklu</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Napravi novu fasciklu</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Napravi novu fasciklu</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Prikaz liste</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Prebaci na prikaz liste</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Detaljan prikaz</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Prebaci na detaljan prikaz</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Bočna traka</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Spisak mesta i obeleživača</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Datoteke</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>P&amp;reimenuj</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Obriši</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Prikaži &amp;skrivene datoteke</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nova fascikla</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nova fascikla</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Nedavna mesta</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Moj računar</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Fascikla</translation>
    </message>
    <message>
        <source>File Folder</source>
        <translation>Fascikla datoteka</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datoteka</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>Datoteka %1</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nepoznato</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 već postoji.
Da li želite da je zamenite?</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Fascikla nije pronađena.
Proverite da li je ime fascikle ispravno.</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Datoteka nije pronađena.
Proverite da li je ime datoteke ispravno.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Da li sigurno želite da obrišete „%1”?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Fascikla nije mogla da se obriše.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otvori</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otvori</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Veličina</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Datum izmene</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bajtova</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Moj računar</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Računar</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Neispravno ime datoteke</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Show Details...</source>
        <translation>Prikaži detalje…</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Sakrij detalje…</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sačuvaj</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otvori</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Da</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ne</translation>
    </message>
</context>
<context>
    <name>TCalculationSheetWindow</name>
    <message>
        <source>复制为文本</source>
        <translation>Kopiraj kao tekst</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Zatvori</translation>
    </message>
</context>
<context>
    <name>TConfigFrame</name>
    <message>
        <source>“%1”的值 %2 无法在参数页输入（只能输入不带符号的十进制数）。</source>
        <translation>Vrednost %2 polja „%1” ne može da se unese na stranici parametara (prihvata samo decimalne brojeve bez znaka).</translation>
    </message>
</context>
<context>
    <name>TDataGraphsFrame</name>
    <message>
        <source>保存图表</source>
        <translation>Sačuvaj dijagram</translation>
    </message>
    <message>
        <source>图表保存为PNG或SVG；Ctrl+C 复制</source>
        <translation>Sačuvaj dijagram kao PNG ili SVG; Ctrl+C ga kopira</translation>
    </message>
</context>
<context>
    <name>TFastestMove</name>
    <message>
        <source>没有能通过全部校核的加速度和最大速度</source>
        <translation>Nijedno ubrzanje i maksimalna brzina ne prolaze sve provere</translation>
    </message>
</context>
<context>
    <name>TFindDriveWindow</name>
    <message>
        <source>按负载找驱动</source>
        <translation>Pronađi pogon prema opterećenju</translation>
    </message>
    <message>
        <source>传动方式：</source>
        <translation>Način pogona:</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>Svi</translation>
    </message>
    <message>
        <source>也显示未通过的配置及其未通过的校核</source>
        <translation>Prikaži i konfiguracije koje ne prolaze</translation>
    </message>
    <message>
        <source>排序：</source>
        <translation>Sortiranje:</translation>
    </message>
    <message>
        <source>推荐顺序</source>
        <translation>Najbolje prvo</translation>
    </message>
    <message>
        <source>双击一行或按回车：选用该配置，显示其计算结果</source>
        <translation>Dvostruki klik na red ili Enter: izaberi konfiguraciju i prikaži rezultate</translation>
    </message>
    <message>
        <source>计算拒绝了 %1 个配置：%2</source>
        <translation>Proračun odbija %1 konfiguracija: %2</translation>
    </message>
    <message>
        <source>最常未通过的校核：%1（%2 个配置）</source>
        <translation>Provera koja najčešće ne prolazi: %1 (%2 konfiguracija)</translation>
    </message>
    <message>
        <source>所有导程和减速比</source>
        <translation>Svi koraci i prenosi</translation>
    </message>
    <message>
        <source>%1 个配置中有 %2 个能承载此负载，表中显示 %3 行。</source>
        <translation>%2 od %1 konfiguracija nosi ovo opterećenje; tabela prikazuje %3 redova.</translation>
    </message>
    <message>
        <source>另有 %1 条路径未计算：其系列不能按“%2”安装。</source>
        <translation>%1 putanja preskočeno: njihova serija ne dozvoljava montažu „%2”.</translation>
    </message>
</context>
<context>
    <name>TFoundConfigurationModel</name>
    <message>
        <source>本体负载</source>
        <translation>Opterećenje modula</translation>
    </message>
    <message>
        <source>电机扭矩</source>
        <translation>Obrtni moment motora</translation>
    </message>
    <message>
        <source>电机转速</source>
        <translation>Broj obrtaja motora</translation>
    </message>
    <message>
        <source>加速时间</source>
        <translation>Vreme ubrzanja</translation>
    </message>
    <message>
        <source>单行程时间</source>
        <translation>Vreme jednog hoda</translation>
    </message>
    <message>
        <source>型号</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>传动方式</source>
        <translation>Način pogona</translation>
    </message>
    <message>
        <source>型号特征</source>
        <translation>Varijanta</translation>
    </message>
    <message>
        <source>出轴/马达方向</source>
        <translation>Izlazi / motor</translation>
    </message>
    <message>
        <source>导程</source>
        <translation>Korak</translation>
    </message>
    <message>
        <source>减速比</source>
        <translation>Prenos</translation>
    </message>
    <message>
        <source>使用率</source>
        <translation>Iskorišć.</translation>
    </message>
    <message>
        <source>扭矩</source>
        <translation>Moment</translation>
    </message>
    <message>
        <source>电机</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>转速</source>
        <translation>Obrtaji</translation>
    </message>
    <message>
        <source>单行程</source>
        <translation>Hod</translation>
    </message>
    <message>
        <source>最大质量</source>
        <translation>Maks. masa</translation>
    </message>
    <message>
        <source>未通过的校核</source>
        <translation>Neispunjene provere</translation>
    </message>
    <message>
        <source>加速度 %1 m/s²，最大速度 %2 mm/s</source>
        <translation>Ubrzanje %1 m/s², maksimalna brzina %2 mm/s</translation>
    </message>
    <message>
        <source>最快单行程</source>
        <translation>Najbrži hod</translation>
    </message>
    <message>
        <source>此配置对此负载最快的单行程：不受所输入的加速度和最大速度限制，只受驱动本身限制</source>
        <translation>Najbrži hod konfiguracije za ovo opterećenje: ne ograničavaju ga uneto ubrzanje i maksimalna brzina, već samo sam pogon</translation>
    </message>
</context>
<context>
    <name>TMarginsBox</name>
    <message>
        <source>无可通过的值</source>
        <translation>nijedna vrednost ne prolazi</translation>
    </message>
    <message>
        <source>在 1/1000 至 1000 倍范围内不受限</source>
        <translation>bez ograničenja od 1/1000 do 1000 puta vrednosti</translation>
    </message>
    <message>
        <source>余量：其他条件不变时，各项单独在以下范围内，全部校核均通过</source>
        <translation>Rezerve, uz sve ostalo nepromenjeno: svaka vrednost posebno može biti u ovim opsezima i sve provere prolaze</translation>
    </message>
    <message>
        <source>要通过全部校核（其他条件不变，各项单独调整）：</source>
        <translation>Da bi sve provere prošle, uz sve ostalo nepromenjeno (svaka vrednost posebno):</translation>
    </message>
</context>
<context>
    <name>TOperatingWindowChart</name>
    <message>
        <source>本体负载</source>
        <translation>Opterećenje modula</translation>
    </message>
    <message>
        <source>电机扭矩</source>
        <translation>Obrtni moment motora</translation>
    </message>
    <message>
        <source>电机转速</source>
        <translation>Broj obrtaja motora</translation>
    </message>
    <message>
        <source>加速时间</source>
        <translation>Vreme ubrzanja</translation>
    </message>
    <message>
        <source>有效行程</source>
        <translation>Korisni hod</translation>
    </message>
    <message>
        <source>全部通过</source>
        <translation>Sve prolazi</translation>
    </message>
    <message>
        <source>速度 %1 mm/s，加速度 %2 m/s²，单行程时间 %3 s</source>
        <translation>Brzina %1 mm/s, ubrzanje %2 m/s², jedan hod %3 s</translation>
    </message>
    <message>
        <source>速度 %1 mm/s，加速度 %2 m/s²，有效行程内达不到该速度</source>
        <translation>Brzina %1 mm/s, ubrzanje %2 m/s², ne dostiže se unutar hoda</translation>
    </message>
    <message>
        <source>；全部通过</source>
        <translation>; sve prolazi</translation>
    </message>
    <message>
        <source>；未通过：%1</source>
        <translation>; ne prolazi: %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>单击图中一点：以它的加速度和最大速度重新计算</source>
        <translation>Kliknite na tačku: ponovni proračun sa njenim ubrzanjem i maksimalnom brzinom</translation>
    </message>
    <message>
        <source>最大速度</source>
        <translation>Maksimalna brzina</translation>
    </message>
    <message>
        <source>输入值</source>
        <translation>Uneto</translation>
    </message>
    <message>
        <source>最快 %1 s</source>
        <translation>Najbrže %1 s</translation>
    </message>
</context>
<context>
    <name>TOperatingWindowDialog</name>
    <message>
        <source>最快运动：加速度 %1 m/s²，最大速度 %2 mm/s，单行程时间 %3 s</source>
        <translation>Najbrži pokret: ubrzanje %1 m/s², maksimalna brzina %2 mm/s, jedan hod %3 s</translation>
    </message>
    <message>
        <source>采用最快运动</source>
        <translation>Uzmi najbrži</translation>
    </message>
    <message>
        <source>以最快运动的加速度和最大速度重新计算</source>
        <translation>Ponovni proračun sa ubrzanjem i maksimalnom brzinom najbržeg pokreta</translation>
    </message>
    <message>
        <source>保存图表</source>
        <translation>Sačuvaj dijagram</translation>
    </message>
    <message>
        <source>图表保存为PNG或SVG；Ctrl+C 复制</source>
        <translation>Sačuvaj dijagram kao PNG ili SVG; Ctrl+C ga kopira</translation>
    </message>
    <message>
        <source>工作范围</source>
        <translation>Radni opseg</translation>
    </message>
</context>
<context>
    <name>TQtUserDialogs</name>
    <message>
        <source>选型文件“%1”已更改。是否保存更改？</source>
        <translation>Fajl dimenzionisanja „%1” je izmenjen. Sačuvati izmene?</translation>
    </message>
</context>
<context>
    <name>TResultFrame</name>
    <message>
        <source>保存</source>
        <translation>Sačuvaj</translation>
    </message>
    <message>
        <source>保存选型文件 (Ctrl+S)</source>
        <translation>Sačuvaj datoteku dimenzionisanja (Ctrl+S)</translation>
    </message>
    <message>
        <source>导出PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>报告和数据图导出为PDF；Ctrl+P 打印</source>
        <translation>Izveštaj i dijagram kao PDF; Ctrl+P štampa</translation>
    </message>
    <message>
        <source>工作范围</source>
        <translation>Radni opseg</translation>
    </message>
    <message>
        <source>速度与加速度的可行区域和最快运动</source>
        <translation>Gde brzina i ubrzanje prolaze, i najbrži pokret</translation>
    </message>
    <message>
        <source>计算过程</source>
        <translation>Proračun</translation>
    </message>
    <message>
        <source>每个结果的公式、代入的数值和所用的产品数据</source>
        <translation>Svaki rezultat sa formulom, uvršćenim vrednostima i korišćenim podacima proizvoda</translation>
    </message>
</context>
<context>
    <name>TSizingActions</name>
    <message>
        <source>无法打开选型文件“%1”：
%2</source>
        <translation>Datoteka dimenzionisanja „%1” ne može da se otvori:
%2</translation>
    </message>
    <message>
        <source>选型文件</source>
        <translation>Datoteka dimenzionisanja</translation>
    </message>
    <message>
        <source>报告显示组件无法加载，无法生成PDF。</source>
        <translation>Prikaz izveštaja ne može da se učita; PDF ne može da se napravi.</translation>
    </message>
    <message>
        <source>打印失败</source>
        <translation>Štampanje nije uspelo</translation>
    </message>
    <message>
        <source>工作范围</source>
        <translation>Radni opseg</translation>
    </message>
    <message>
        <source>尚无计算结果：请先在参数页按“计算”。</source>
        <translation>Još nema rezultata: najpre pritisnite „Proračun” na stranici parametara.</translation>
    </message>
    <message>
        <source>这不是普通文件，而是设备或管道；只能打开普通文件。</source>
        <translation>Ovo nije obična datoteka, već uređaj ili cev; mogu se otvoriti samo obične datoteke.</translation>
    </message>
    <message>
        <source>附计算过程</source>
        <translation>Sa proračunom</translation>
    </message>
    <message>
        <source>计算过程</source>
        <translation>Proračun</translation>
    </message>
</context>
<context>
    <name>TSizingFile</name>
    <message>
        <source>传动方式</source>
        <translation>način pogona</translation>
    </message>
    <message>
        <source>型号系列</source>
        <translation>serija</translation>
    </message>
    <message>
        <source>型号特征</source>
        <translation>varijanta</translation>
    </message>
    <message>
        <source>出轴方向</source>
        <translation>izlazno vratilo</translation>
    </message>
    <message>
        <source>马达方向</source>
        <translation>položaj motora</translation>
    </message>
    <message>
        <source>选型文件含有不应有的字段“%1”。</source>
        <translation>Datoteka dimenzionisanja ima polje koje ne sme imati: „%1”.</translation>
    </message>
    <message>
        <source>选型文件缺少字段“%1”。</source>
        <translation>U datoteci dimenzionisanja nedostaje polje „%1”.</translation>
    </message>
    <message>
        <source>选型文件的字段“%1”应为花括号 { } 中的对象，而不是 %2。</source>
        <translation>Polje „%1” datoteke dimenzionisanja mora biti objekat u vitičastim zagradama { }, a ne %2.</translation>
    </message>
    <message>
        <source>选型文件的字段“%1”应为引号中的文本，而不是 %2。</source>
        <translation>Polje „%1” datoteke dimenzionisanja mora biti tekst pod navodnicima, a ne %2.</translation>
    </message>
    <message>
        <source>选型文件的字段“%1”应为数字，而不是 %2。</source>
        <translation>Polje „%1” datoteke dimenzionisanja mora biti broj, a ne %2.</translation>
    </message>
    <message>
        <source>这不是选型文件：未注明“format”。</source>
        <translation>Ovo nije datoteka dimenzionisanja: nema „format”.</translation>
    </message>
    <message>
        <source>这不是选型文件：其格式为 %1，而不是“%2”。</source>
        <translation>Ovo nije datoteka dimenzionisanja: njen format je %1, a ne „%2”.</translation>
    </message>
    <message>
        <source>选型文件的版本应为从 1 起的整数，而不是 %1。</source>
        <translation>Verzija datoteke dimenzionisanja mora biti ceo broj od 1 naviše, a ne %1.</translation>
    </message>
    <message>
        <source>该选型文件由更新版本的程序写入（文件版本 %1）；本程序读取版本 %2。</source>
        <translation>Datoteku dimenzionisanja je zapisala novija verzija programa (verzija datoteke %1); ovaj program čita verziju %2.</translation>
    </message>
    <message>
        <source>产品目录中没有%1“%2”；可选：%3。</source>
        <translation>Katalog nema %1 „%2”; nudi: %3.</translation>
    </message>
    <message>
        <source>产品目录中 %3 下没有%1“%2”；可选：%4。</source>
        <translation>Katalog nema %1 „%2” pod %3; nudi: %4.</translation>
    </message>
    <message>
        <source>安装位置“%1”无效；选型文件可用：%2。</source>
        <translation>Položaj „%1” nije način montaže; datoteka dimenzionisanja prihvata %2.</translation>
    </message>
    <message>
        <source>型号系列 %1 不支持安装位置“%2”；支持：%3。</source>
        <translation>Serija %1 ne prihvata montažu „%2”; prihvata: %3.</translation>
    </message>
    <message>
        <source>型号系列 %1 没有导程 %2 mm；可选：%3 mm。</source>
        <translation>Serija %1 nema korak %2 mm; nudi: %3 mm.</translation>
    </message>
    <message>
        <source>限位传感器数量应为 0、1、2 或 3，而不是 %1。</source>
        <translation>Broj graničnih senzora mora biti 0, 1, 2 ili 3, a ne %1.</translation>
    </message>
    <message>
        <source>文件不存在。</source>
        <translation>Datoteka ne postoji.</translation>
    </message>
    <message>
        <source>这是文件夹，不是选型文件。</source>
        <translation>Ovo je fascikla, a ne datoteka dimenzionisanja.</translation>
    </message>
    <message>
        <source>无法读取文件：%1</source>
        <translation>Datoteka ne može da se pročita: %1</translation>
    </message>
    <message>
        <source>文件过大，不是选型文件（超过 %1 字节）。</source>
        <translation>Datoteka je prevelika da bi bila datoteka dimenzionisanja (više od %1 bajtova).</translation>
    </message>
    <message>
        <source>文件为空。</source>
        <translation>Datoteka je prazna.</translation>
    </message>
    <message>
        <source>这不是选型文件：不是 JSON 文本（第 %1 个字符处出错）。</source>
        <translation>Ovo nije datoteka dimenzionisanja: nije JSON tekst (greška kod znaka %1).</translation>
    </message>
    <message>
        <source>这不是选型文件：其中没有花括号 { } 中的 JSON 对象。</source>
        <translation>Ovo nije datoteka dimenzionisanja: ne sadrži JSON objekat u vitičastim zagradama { }.</translation>
    </message>
    <message>
        <source>型号系列 %1 没有减速比 %2；可选减速比：%3。</source>
        <translation>Serija %1 nema prenosni odnos %2; nudi: %3.</translation>
    </message>
    <message>
        <source>选型文件两次给出字段“%1”；每个字段只能给出一次。</source>
        <translation>Datoteka dimenzionisanja dvaput navodi polje „%1”; svako polje sme da se navede samo jednom.</translation>
    </message>
    <message>
        <source>选型文件第 %1 个字符处的文本含有控制字符；换行、制表符等须写作 \n、\t。</source>
        <translation>Tekst datoteke dimenzionisanja sadrži kontrolni znak kod znaka %1; prelomi redova, tabulatori i slično moraju se pisati kao \n, \t.</translation>
    </message>
    <message>
        <source>选型文件的字段“%1”中的数字超出范围：数字的大小最多约为 1.8e308，非零时最少约为 4.9e-324。</source>
        <translation>Broj u polju „%1” datoteke dimenzionisanja je van opsega: brojevi po veličini idu do oko 1.8e308 i, ako nisu 0, najmanje do oko 4.9e-324.</translation>
    </message>
    <message>
        <source>选型文件第 %1 个字符处的数字超出范围：数字的大小最多约为 1.8e308，非零时最少约为 4.9e-324。</source>
        <translation>Broj kod znaka %1 datoteke dimenzionisanja je van opsega: brojevi po veličini idu do oko 1.8e308 i, ako nisu 0, najmanje do oko 4.9e-324.</translation>
    </message>
    <message>
        <source>这不是选型文件：第 %1 个字符处不是 UTF-8 文本。</source>
        <translation>Ovo nije datoteka dimenzionisanja: kod znaka %1 nije UTF-8 tekst.</translation>
    </message>
    <message>
        <source>这不是选型文件：第 %1 个字符处嵌套过深。</source>
        <translation>Ovo nije datoteka dimenzionisanja: kod znaka %1 je previše duboko ugnežđena.</translation>
    </message>
</context>
<context>
    <name>TSizingInputs</name>
    <message>
        <source>请先选择型号。</source>
        <translation>Najpre izaberite model.</translation>
    </message>
</context>
<context>
    <name>TSizingSheet</name>
    <message>
        <source>侧置丝杆公式</source>
        <translation>formule za vreteno pored šine</translation>
    </message>
    <message>
        <source>竖直轴公式</source>
        <translation>formula vertikalne ose</translation>
    </message>
    <message>
        <source>标准公式</source>
        <translation>standardne formule</translation>
    </message>
    <message>
        <source>本体负载</source>
        <translation>Opterećenje tela</translation>
    </message>
    <message>
        <source>本体负载表第 %1 行（%2，%3）：%4</source>
        <translation>Tabela opterećenja tela, red %1 (%2, %3): %4</translation>
    </message>
    <message>
        <source>速度档 %1 m/s：除数 k = %2</source>
        <translation>Opseg brzine %1 m/s: delilac k = %2</translation>
    </message>
    <message>
        <source>最大速度</source>
        <translation>najveća brzina</translation>
    </message>
    <message>
        <source>加速度</source>
        <translation>ubrzanje</translation>
    </message>
    <message>
        <source>重力加速度</source>
        <translation>gravitaciono ubrzanje</translation>
    </message>
    <message>
        <source>速度折减除数</source>
        <translation>delilac smanjenja prema brzini</translation>
    </message>
    <message>
        <source>Z 向许用力</source>
        <translation>dozvoljena sila u pravcu Z</translation>
    </message>
    <message>
        <source>Y 向许用力</source>
        <translation>dozvoljena sila u pravcu Y</translation>
    </message>
    <message>
        <source>绕 Z 轴许用力矩</source>
        <translation>dozvoljeni moment oko ose Z</translation>
    </message>
    <message>
        <source>绕 Y 轴许用力矩</source>
        <translation>dozvoljeni moment oko ose Y</translation>
    </message>
    <message>
        <source>绕 X 轴许用力矩</source>
        <translation>dozvoljeni moment oko ose X</translation>
    </message>
    <message>
        <source>负载质量</source>
        <translation>masa tereta</translation>
    </message>
    <message>
        <source>有效行程</source>
        <translation>korisni hod</translation>
    </message>
    <message>
        <source>轴自身的运动质量</source>
        <translation>pokretna masa same ose</translation>
    </message>
    <message>
        <source>滑台附加质量</source>
        <translation>dodatna masa klizača</translation>
    </message>
    <message>
        <source>计算质量</source>
        <translation>računska masa</translation>
    </message>
    <message>
        <source>负载偏心 Dx</source>
        <translation>ekscentricitet tereta Dx</translation>
    </message>
    <message>
        <source>负载偏心 Dy</source>
        <translation>ekscentricitet tereta Dy</translation>
    </message>
    <message>
        <source>负载偏心 Dz</source>
        <translation>ekscentricitet tereta Dz</translation>
    </message>
    <message>
        <source>力臂（含 3 mm 余量）</source>
        <translation>krak sile (sa dodatkom od 3 mm)</translation>
    </message>
    <message>
        <source>本体附加偏心 Z</source>
        <translation>dodatni ekscentricitet tela Z</translation>
    </message>
    <message>
        <source>导轨至丝杆或皮带中心 Z 向距离</source>
        <translation>rastojanje u pravcu Z od šine do ose vretena ili kaiša</translation>
    </message>
    <message>
        <source>导轨至丝杆或皮带中心 Y 向距离</source>
        <translation>rastojanje u pravcu Y od šine do ose vretena ili kaiša</translation>
    </message>
    <message>
        <source>使用率分项</source>
        <translation>deo iskorišćenosti</translation>
    </message>
    <message>
        <source>本体负载使用率</source>
        <translation>iskorišćenost opterećenja tela</translation>
    </message>
    <message>
        <source>电机转速</source>
        <translation>Brzina motora</translation>
    </message>
    <message>
        <source>导程</source>
        <translation>korak</translation>
    </message>
    <message>
        <source>减速比</source>
        <translation>prenosni odnos</translation>
    </message>
    <message>
        <source>有效导程（电机每转的行程）</source>
        <translation>efektivni korak (hod po obrtaju motora)</translation>
    </message>
    <message>
        <source>电机最高转速</source>
        <translation>najveća brzina motora</translation>
    </message>
    <message>
        <source>加速时间</source>
        <translation>Vreme ubrzanja</translation>
    </message>
    <message>
        <source>加速时间警告值：以同样的角加速度达到 3000 r/min 的时间</source>
        <translation>vreme upozorenja: vreme do 3000 r/min pri istom ugaonom ubrzanju</translation>
    </message>
    <message>
        <source>电机扭矩</source>
        <translation>Obrtni moment motora</translation>
    </message>
    <message>
        <source>系列中有电机的功率不小于 Ps</source>
        <translation>motor serije ima najmanje Ps</translation>
    </message>
    <message>
        <source>电机系列表：%1（%2）</source>
        <translation>Tabela serija motora: %1 (%2)</translation>
    </message>
    <message>
        <source>皮带传动</source>
        <translation>kaišni prenos</translation>
    </message>
    <message>
        <source>丝杆传动</source>
        <translation>prenos vretenom</translation>
    </message>
    <message>
        <source>滑台与滑块质量</source>
        <translation>masa klizača i blokova</translation>
    </message>
    <message>
        <source>皮带与皮带轮质量</source>
        <translation>masa kaiša i remenica</translation>
    </message>
    <message>
        <source>丝杆惯量</source>
        <translation>inercija vretena</translation>
    </message>
    <message>
        <source>电机转子惯量</source>
        <translation>inercija rotora motora</translation>
    </message>
    <message>
        <source>扭矩界限</source>
        <translation>granica obrtnog momenta</translation>
    </message>
    <message>
        <source>超过界限时假定的电机转子惯量</source>
        <translation>inercija rotora pretpostavljena iznad granice</translation>
    </message>
    <message>
        <source>减速机惯量</source>
        <translation>inercija reduktora</translation>
    </message>
    <message>
        <source>联轴器惯量</source>
        <translation>inercija spojnice</translation>
    </message>
    <message>
        <source>空载扭矩</source>
        <translation>obrtni moment praznog hoda</translation>
    </message>
    <message>
        <source>空载扭矩除以减速比</source>
        <translation>obrtni moment praznog hoda podeljen odnosom</translation>
    </message>
    <message>
        <source>电缸整体摩擦系数</source>
        <translation>ukupni koeficijent trenja pogona</translation>
    </message>
    <message>
        <source>加速阶段电机转动的圈数</source>
        <translation>obrtaji motora tokom ubrzanja</translation>
    </message>
    <message>
        <source>电机角加速度</source>
        <translation>ugaono ubrzanje motora</translation>
    </message>
    <message>
        <source>力项的加速度</source>
        <translation>ubrzanje člana sile</translation>
    </message>
    <message>
        <source>电机需要的扭矩，第一次计算</source>
        <translation>potrebni obrtni moment motora, prvi proračun</translation>
    </message>
    <message>
        <source>超过扭矩界限时以 Jm2 再算一次</source>
        <translation>iznad granice momenta, ponovo izračunato sa Jm2</translation>
    </message>
    <message>
        <source>是</source>
        <translation>da</translation>
    </message>
    <message>
        <source>否</source>
        <translation>ne</translation>
    </message>
    <message>
        <source>电机需要的扭矩，第二次计算</source>
        <translation>potrebni obrtni moment motora, drugi proračun</translation>
    </message>
    <message>
        <source>电机需要的扭矩</source>
        <translation>potrebni obrtni moment motora</translation>
    </message>
    <message>
        <source>无</source>
        <translation>nema</translation>
    </message>
    <message>
        <source>标准伺服规格：额定扭矩不小于 T 的最小者</source>
        <translation>standardna servo veličina: najmanja čiji nazivni moment pokriva T</translation>
    </message>
    <message>
        <source>系列的电机功率</source>
        <translation>snage motora serije</translation>
    </message>
    <message>
        <source>推荐伺服电机：系列中不小于 Ps 的最小功率</source>
        <translation>preporučeni servo motor: najmanja snaga serije ne manja od Ps</translation>
    </message>
    <message>
        <source>单行程时间</source>
        <translation>Vreme jednog hoda</translation>
    </message>
    <message>
        <source>加速与减速所用的行程</source>
        <translation>hod za ubrzanje i usporenje</translation>
    </message>
    <message>
        <source>计算过程</source>
        <translation>Proračun</translation>
    </message>
    <message>
        <source>通过</source>
        <translation>prolazi</translation>
    </message>
    <message>
        <source>不通过</source>
        <translation>NE PROLAZI</translation>
    </message>
    <message>
        <source>符号</source>
        <translation>Simbol</translation>
    </message>
    <message>
        <source>含义</source>
        <translation>Značenje</translation>
    </message>
    <message>
        <source>公式</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>代入数值</source>
        <translation>Uvršćene vrednosti</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Rezultat</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Jedinica</translation>
    </message>
    <message>
        <source>min(上限, 额定值 / k)</source>
        <translation>min(gornja granica, nazivna / k)</translation>
    </message>
</context>
<context>
    <name>TTypeFrame</name>
    <message>
        <source>按负载找驱动</source>
        <translation>Pronađi prema opterećenju</translation>
    </message>
    <message>
        <source>输入负载条件，列出所有能承载它的配置（Ctrl+F）</source>
        <translation>Unesite opterećenje i pogledajte sve konfiguracije koje ga nose (Ctrl+F)</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Otvori</translation>
    </message>
    <message>
        <source>打开选型文件 (Ctrl+O)</source>
        <translation>Otvori datoteku dimenzionisanja (Ctrl+O)</translation>
    </message>
</context>
</TS>
