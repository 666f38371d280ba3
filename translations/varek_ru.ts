<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="zh_CN">
<context>
    <name>QFileDialog</name>
    <message>
        <source>Save As</source>
        <translation>Salvare ca</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>Caută în:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nume fișier:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Fișiere de tipul:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvează</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Alege</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Înapoi</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Mergi înapoi</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Înainte</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Mergi înainte</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Dosarul părinte</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Mergi la dosarul părinte</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Creează un dosar nou</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Creează un dosar nou</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Vedere listă</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Comută la vederea listă</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Vedere detaliată</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Comută la vederea detaliată</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Bară laterală</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Lista locurilor și a semnelor de carte</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fișiere</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Redenumește</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Ș&amp;terge</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Arată fișierele &amp;ascunse</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Dosar nou</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Dosar nou</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Locuri recente</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Computerul meu</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dosar</translation>
    </message>
    <message>
        <source>File Folder</source>
        <translation>Dosar de fișiere</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fișier</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>Fișier %1</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Necunoscut</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 există deja.
Doriți să îl înlocuiți?</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Dosarul nu a fost găsit.
Verificați dacă numele dosarului este corect.</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Fișierul nu a fost găsit.
Verificați dacă numele fișierului este corect.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Sigur doriți să ștergeți „%1”?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Dosarul nu a putut fi șters.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Deschide</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Deschide</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Mărime</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Data modificării</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octeți</translation>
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
        <translation>Computerul meu</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nume de fișier nevalid</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Show Details...</source>
        <translation>Arată detaliile…</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Ascunde detaliile…</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Deschide</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Da</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nu</translation>
    </message>
</context>
<context>
    <name>TCalculationSheetWindow</name>
    <message>
        <source>复制为文本</source>
        <translation>Copiază ca text</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Închide</translation>
    </message>
</context>
<context>
    <name>TConfigFrame</name>
    <message>
        <source>“%1”的值 %2 无法在参数页输入（只能输入不带符号的十进制数）。</source>
        <translation>Valoarea %2 a „%1” nu poate fi introdusă pe pagina de parametri (acceptă doar zecimale fără semn).</translation>
    </message>
</context>
<context>
    <name>TDataGraphsFrame</name>
    <message>
        <source>保存图表</source>
        <translation>Salvează diagrama</translation>
    </message>
    <message>
        <source>图表保存为PNG或SVG；Ctrl+C 复制</source>
        <translation>Salvează diagrama ca PNG sau SVG; Ctrl+C o copiază</translation>
    </message>
</context>
<context>
    <name>TFastestMove</name>
    <message>
        <source>没有能通过全部校核的加速度和最大速度</source>
        <translation>Nicio accelerație și viteză maximă nu trec toate verificările</translation>
    </message>
</context>
<context>
    <name>TFindDriveWindow</name>
    <message>
        <source>按负载找驱动</source>
        <translation>Găsire acționare după sarcină</translation>
    </message>
    <message>
        <source>传动方式：</source>
        <translation>Acționare:</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>Toate</translation>
    </message>
    <message>
        <source>也显示未通过的配置及其未通过的校核</source>
        <translation>Afișează și configurațiile care nu trec</translation>
    </message>
    <message>
        <source>排序：</source>
        <translation>Sortare:</translation>
    </message>
    <message>
        <source>推荐顺序</source>
        <translation>Cele mai bune întâi</translation>
    </message>
    <message>
        <source>双击一行或按回车：选用该配置，显示其计算结果</source>
        <translation>Dublu clic pe un rând sau Enter: folosește configurația și afișează rezultatele</translation>
    </message>
    <message>
        <source>计算拒绝了 %1 个配置：%2</source>
        <translation>Calculul refuză %1 configurații: %2</translation>
    </message>
    <message>
        <source>最常未通过的校核：%1（%2 个配置）</source>
        <translation>Verificarea care eșuează cel mai des: %1 (%2 configurații)</translation>
    </message>
    <message>
        <source>所有导程和减速比</source>
        <translation>Toți pașii și rapoartele</translation>
    </message>
    <message>
        <source>%1 个配置中有 %2 个能承载此负载，表中显示 %3 行。</source>
        <translation>%2 din %1 configurații suportă această sarcină; tabelul arată %3 rânduri.</translation>
    </message>
    <message>
        <source>另有 %1 条路径未计算：其系列不能按“%2”安装。</source>
        <translation>%1 căi omise: seria lor nu permite montajul „%2”.</translation>
    </message>
</context>
<context>
    <name>TFoundConfigurationModel</name>
    <message>
        <source>本体负载</source>
        <translation>Sarcina modulului</translation>
    </message>
    <message>
        <source>电机扭矩</source>
        <translation>Cuplul motorului</translation>
    </message>
    <message>
        <source>电机转速</source>
        <translation>Turația motorului</translation>
    </message>
    <message>
        <source>加速时间</source>
        <translation>Timp de accelerare</translation>
    </message>
    <message>
        <source>单行程时间</source>
        <translation>Timp pentru o cursă</translation>
    </message>
    <message>
        <source>型号</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>传动方式</source>
        <translation>Acționare</translation>
    </message>
    <message>
        <source>型号特征</source>
        <translation>Varianta</translation>
    </message>
    <message>
        <source>出轴/马达方向</source>
        <translation>Ieșiri / motor</translation>
    </message>
    <message>
        <source>导程</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>减速比</source>
        <translation>Raport</translation>
    </message>
    <message>
        <source>使用率</source>
        <translation>Utilizare</translation>
    </message>
    <message>
        <source>扭矩</source>
        <translation>Cuplu</translation>
    </message>
    <message>
        <source>电机</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>转速</source>
        <translation>Turație</translation>
    </message>
    <message>
        <source>单行程</source>
        <translation>Cursă</translation>
    </message>
    <message>
        <source>最大质量</source>
        <translation>Masă max.</translation>
    </message>
    <message>
        <source>未通过的校核</source>
        <translation>Verificări nereușite</translation>
    </message>
    <message>
        <source>加速度 %1 m/s²，最大速度 %2 mm/s</source>
        <translation>Accelerație %1 m/s², viteză maximă %2 mm/s</translation>
    </message>
    <message>
        <source>最快单行程</source>
        <translation>Cea mai rapidă cursă</translation>
    </message>
    <message>
        <source>此配置对此负载最快的单行程：不受所输入的加速度和最大速度限制，只受驱动本身限制</source>
        <translation>Cea mai rapidă cursă a configurației pentru această sarcină: nelimitată de accelerația și viteza maximă introduse, ci doar de acționarea însăși</translation>
    </message>
</context>
<context>
    <name>TMarginsBox</name>
    <message>
        <source>无可通过的值</source>
        <translation>nicio valoare nu trece</translation>
    </message>
    <message>
        <source>在 1/1000 至 1000 倍范围内不受限</source>
        <translation>fără limită între 1/1000 și de 1000 de ori valoarea</translation>
    </message>
    <message>
        <source>余量：其他条件不变时，各项单独在以下范围内，全部校核均通过</source>
        <translation>Rezerve, cu restul neschimbat: fiecare valoare în parte poate fi în aceste intervale și toate verificările trec</translation>
    </message>
    <message>
        <source>要通过全部校核（其他条件不变，各项单独调整）：</source>
        <translation>Pentru a trece toate verificările, cu restul neschimbat (fiecare valoare în parte):</translation>
    </message>
</context>
<context>
    <name>TOperatingWindowChart</name>
    <message>
        <source>本体负载</source>
        <translation>Sarcina modulului</translation>
    </message>
    <message>
        <source>电机扭矩</source>
        <translation>Cuplul motorului</translation>
    </message>
    <message>
        <source>电机转速</source>
        <translation>Turația motorului</translation>
    </message>
    <message>
        <source>加速时间</source>
        <translation>Timp de accelerare</translation>
    </message>
    <message>
        <source>有效行程</source>
        <translation>Cursă utilă</translation>
    </message>
    <message>
        <source>全部通过</source>
        <translation>Totul trece</translation>
    </message>
    <message>
        <source>速度 %1 mm/s，加速度 %2 m/s²，单行程时间 %3 s</source>
        <translation>Viteză %1 mm/s, accelerație %2 m/s², o cursă %3 s</translation>
    </message>
    <message>
        <source>速度 %1 mm/s，加速度 %2 m/s²，有效行程内达不到该速度</source>
        <translation>Viteză %1 mm/s, accelerație %2 m/s², neatinsă în cursa utilă</translation>
    </message>
    <message>
        <source>；全部通过</source>
        <translation>; totul trece</translation>
    </message>
    <message>
        <source>；未通过：%1</source>
        <translation>; nu trece: %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>单击图中一点：以它的加速度和最大速度重新计算</source>
        <translation>Clic pe un punct: recalculare cu accelerația și viteza lui maximă</translation>
    </message>
    <message>
        <source>最大速度</source>
        <translation>Viteză maximă</translation>
    </message>
    <message>
        <source>输入值</source>
        <translation>Introdus</translation>
    </message>
    <message>
        <source>最快 %1 s</source>
        <translation>Cel mai rapid %1 s</translation>
    </message>
</context>
<context>
    <name>TOperatingWindowDialog</name>
    <message>
        <source>最快运动：加速度 %1 m/s²，最大速度 %2 mm/s，单行程时间 %3 s</source>
        <translation>Cea mai rapidă mișcare: accelerație %1 m/s², viteză maximă %2 mm/s, o cursă %3 s</translation>
    </message>
    <message>
        <source>采用最快运动</source>
        <translation>Folosește cea mai rapidă</translation>
    </message>
    <message>
        <source>以最快运动的加速度和最大速度重新计算</source>
        <translation>Recalculare cu accelerația și viteza maximă ale celei mai rapide mișcări</translation>
    </message>
    <message>
        <source>保存图表</source>
        <translation>Salvează diagrama</translation>
    </message>
    <message>
        <source>图表保存为PNG或SVG；Ctrl+C 复制</source>
        <translation>Salvează diagrama ca PNG sau SVG; Ctrl+C o copiază</translation>
    </message>
    <message>
        <source>工作范围</source>
        <translation>Domeniu de lucru</translation>
    </message>
</context>
<context>
    <name>TQtUserDialogs</name>
    <message>
        <source>选型文件“%1”已更改。是否保存更改？</source>
        <translation>Fișierul de dimensionare „%1” a fost modificat. Salvați modificările?</translation>
    </message>
</context>
<context>
    <name>TResultFrame</name>
    <message>
        <source>保存</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>保存选型文件 (Ctrl+S)</source>
        <translation>Salvează fișierul de dimensionare (Ctrl+S)</translation>
    </message>
    <message>
        <source>导出PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>报告和数据图导出为PDF；Ctrl+P 打印</source>
        <translation>Raportul și diagrama ca PDF; Ctrl+P tipărește</translation>
    </message>
    <message>
        <source>工作范围</source>
        <translation>Domeniu de lucru</translation>
    </message>
    <message>
        <source>速度与加速度的可行区域和最快运动</source>
        <translation>Unde trec viteza și accelerația, și cea mai rapidă mișcare</translation>
    </message>
    <message>
        <source>计算过程</source>
        <translation>Calcul</translation>
    </message>
    <message>
        <source>每个结果的公式、代入的数值和所用的产品数据</source>
        <translation>Fiecare rezultat cu formula, valorile și datele de produs folosite</translation>
    </message>
</context>
<context>
    <name>TSizingActions</name>
    <message>
        <source>无法打开选型文件“%1”：
%2</source>
        <translation>Fișierul de dimensionare „%1” nu poate fi deschis:
%2</translation>
    </message>
    <message>
        <source>选型文件</source>
        <translation>Fișier de dimensionare</translation>
    </message>
    <message>
        <source>报告显示组件无法加载，无法生成PDF。</source>
        <translation>Vizualizarea raportului nu a putut fi încărcată; nu se poate crea PDF-ul.</translation>
    </message>
    <message>
        <source>打印失败</source>
        <translation>Tipărirea a eșuat</translation>
    </message>
    <message>
        <source>工作范围</source>
        <translation>Domeniu de lucru</translation>
    </message>
    <message>
        <source>尚无计算结果：请先在参数页按“计算”。</source>
        <translation>Încă nu există un rezultat: apăsați mai întâi „Calculează” pe pagina de parametri.</translation>
    </message>
    <message>
        <source>这不是普通文件，而是设备或管道；只能打开普通文件。</source>
        <translation>Acesta nu este un fișier obișnuit, ci un dispozitiv sau o conductă; se pot deschide doar fișiere obișnuite.</translation>
    </message>
    <message>
        <source>附计算过程</source>
        <translation>Cu foaia de calcul</translation>
    </message>
    <message>
        <source>计算过程</source>
        <translation>Calcul</translation>
    </message>
</context>
<context>
    <name>TSizingFile</name>
    <message>
        <source>传动方式</source>
        <translation>modul de acționare</translation>
    </message>
    <message>
        <source>型号系列</source>
        <translation>seria</translation>
    </message>
    <message>
        <source>型号特征</source>
        <translation>varianta</translation>
    </message>
    <message>
        <source>出轴方向</source>
        <translation>ieșirea arborelui</translation>
    </message>
    <message>
        <source>马达方向</source>
        <translation>poziția motorului</translation>
    </message>
    <message>
        <source>选型文件含有不应有的字段“%1”。</source>
        <translation>Fișierul de dimensionare are un câmp pe care nu ar trebui să-l aibă: „%1”.</translation>
    </message>
    <message>
        <source>选型文件缺少字段“%1”。</source>
        <translation>Fișierului de dimensionare îi lipsește câmpul „%1”.</translation>
    </message>
    <message>
        <source>选型文件的字段“%1”应为花括号 { } 中的对象，而不是 %2。</source>
        <translation>Câmpul „%1” al fișierului de dimensionare trebuie să fie un obiect între acolade { }, nu %2.</translation>
    </message>
    <message>
        <source>选型文件的字段“%1”应为引号中的文本，而不是 %2。</source>
        <translation>Câmpul „%1” al fișierului de dimensionare trebuie să fie un text între ghilimele, nu %2.</translation>
    </message>
    <message>
        <source>选型文件的字段“%1”应为数字，而不是 %2。</source>
        <translation>Câmpul „%1” al fișierului de dimensionare trebuie să fie un număr, nu %2.</translation>
    </message>
    <message>
        <source>这不是选型文件：未注明“format”。</source>
        <translation>Acesta nu este un fișier de dimensionare: nu are „format”.</translation>
    </message>
    <message>
        <source>这不是选型文件：其格式为 %1，而不是“%2”。</source>
        <translation>Acesta nu este un fișier de dimensionare: formatul său este %1, nu „%2”.</translation>
    </message>
    <message>
        <source>选型文件的版本应为从 1 起的整数，而不是 %1。</source>
        <translation>Versiunea fișierului de dimensionare trebuie să fie un număr întreg de la 1 în sus, nu %1.</translation>
    </message>
    <message>
        <source>该选型文件由更新版本的程序写入（文件版本 %1）；本程序读取版本 %2。</source>
        <translation>Fișierul de dimensionare a fost scris de o versiune mai nouă a programului (versiunea fișierului %1); acest program citește versiunea %2.</translation>
    </message>
    <message>
        <source>产品目录中没有%1“%2”；可选：%3。</source>
        <translation>Catalogul nu are %1 „%2”; oferă: %3.</translation>
    </message>
    <message>
        <source>产品目录中 %3 下没有%1“%2”；可选：%4。</source>
        <translation>Catalogul nu are %1 „%2” sub %3; oferă: %4.</translation>
    </message>
    <message>
        <source>安装位置“%1”无效；选型文件可用：%2。</source>
        <translation>Poziția „%1” nu este un mod de montare; fișierul de dimensionare acceptă %2.</translation>
    </message>
    <message>
        <source>型号系列 %1 不支持安装位置“%2”；支持：%3。</source>
        <translation>Seria %1 nu acceptă montarea „%2”; acceptă: %3.</translation>
    </message>
    <message>
        <source>型号系列 %1 没有导程 %2 mm；可选：%3 mm。</source>
        <translation>Seria %1 nu oferă pasul %2 mm; oferă: %3 mm.</translation>
    </message>
    <message>
        <source>限位传感器数量应为 0、1、2 或 3，而不是 %1。</source>
        <translation>Numărul senzorilor de limită trebuie să fie 0, 1, 2 sau 3, nu %1.</translation>
    </message>
    <message>
        <source>文件不存在。</source>
        <translation>Fișierul nu există.</translation>
    </message>
    <message>
        <source>这是文件夹，不是选型文件。</source>
        <translation>Acesta este un dosar, nu un fișier de dimensionare.</translation>
    </message>
    <message>
        <source>无法读取文件：%1</source>
        <translation>Fișierul nu poate fi citit: %1</translation>
    </message>
    <message>
        <source>文件过大，不是选型文件（超过 %1 字节）。</source>
        <translation>Fișierul este prea mare pentru a fi un fișier de dimensionare (peste %1 octeți).</translation>
    </message>
    <message>
        <source>文件为空。</source>
        <translation>Fișierul este gol.</translation>
    </message>
    <message>
        <source>这不是选型文件：不是 JSON 文本（第 %1 个字符处出错）。</source>
        <translation>Acesta nu este un fișier de dimensionare: nu este text JSON (greșeala apare la caracterul %1).</translation>
    </message>
    <message>
        <source>这不是选型文件：其中没有花括号 { } 中的 JSON 对象。</source>
        <translation>Acesta nu este un fișier de dimensionare: nu conține un obiect JSON între acolade { }.</translation>
    </message>
    <message>
        <source>型号系列 %1 没有减速比 %2；可选减速比：%3。</source>
        <translation>Seria %1 nu oferă raportul de reducție %2; oferă: %3.</translation>
    </message>
    <message>
        <source>选型文件两次给出字段“%1”；每个字段只能给出一次。</source>
        <translation>Fișierul de dimensionare dă câmpul „%1” de două ori; fiecare câmp poate fi dat o singură dată.</translation>
    </message>
    <message>
        <source>选型文件第 %1 个字符处的文本含有控制字符；换行、制表符等须写作 \n、\t。</source>
        <translation>Textul fișierului de dimensionare conține un caracter de control la caracterul %1; rândurile noi, tabulatoarele și altele asemenea trebuie scrise ca \n, \t.</translation>
    </message>
    <message>
        <source>选型文件的字段“%1”中的数字超出范围：数字的大小最多约为 1.8e308，非零时最少约为 4.9e-324。</source>
        <translation>Numărul din câmpul „%1” al fișierului de dimensionare este în afara domeniului: numerele ajung în mărime până la aproximativ 1.8e308 și, dacă nu sunt 0, coboară până la aproximativ 4.9e-324.</translation>
    </message>
    <message>
        <source>选型文件第 %1 个字符处的数字超出范围：数字的大小最多约为 1.8e308，非零时最少约为 4.9e-324。</source>
        <translation>Numărul de la caracterul %1 al fișierului de dimensionare este în afara domeniului: numerele ajung în mărime până la aproximativ 1.8e308 și, dacă nu sunt 0, coboară până la aproximativ 4.9e-324.</translation>
    </message>
    <message>
        <source>这不是选型文件：第 %1 个字符处不是 UTF-8 文本。</source>
        <translation>Acesta nu este un fișier de dimensionare: la caracterul %1 nu este text UTF-8.</translation>
    </message>
    <message>
        <source>这不是选型文件：第 %1 个字符处嵌套过深。</source>
        <translation>Acesta nu este un fișier de dimensionare: la caracterul %1 este imbricat prea adânc.</translation>
    </message>
</context>
<context>
    <name>TSizingInputs</name>
    <message>
        <source>请先选择型号。</source>
        <translation>Alegeți mai întâi un model.</translation>
    </message>
</context>
<context>
    <name>TSizingSheet</name>
    <message>
        <source>侧置丝杆公式</source>
        <translation>formule pentru șurubul lângă ghidaj</translation>
    </message>
    <message>
        <source>竖直轴公式</source>
        <translation>formula axei verticale</translation>
    </message>
    <message>
        <source>标准公式</source>
        <translation>formule standard</translation>
    </message>
    <message>
        <source>本体负载</source>
        <translation>Sarcina corpului</translation>
    </message>
    <message>
        <source>本体负载表第 %1 行（%2，%3）：%4</source>
        <translation>Tabelul sarcinii corpului, rândul %1 (%2, %3): %4</translation>
    </message>
    <message>
        <source>速度档 %1 m/s：除数 k = %2</source>
        <translation>Treapta de viteză %1 m/s: divizor k = %2</translation>
    </message>
    <message>
        <source>最大速度</source>
        <translation>viteza maximă</translation>
    </message>
    <message>
        <source>加速度</source>
        <translation>accelerație</translation>
    </message>
    <message>
        <source>重力加速度</source>
        <translation>accelerația gravitațională</translation>
    </message>
    <message>
        <source>速度折减除数</source>
        <translation>divizor de reducere cu viteza</translation>
    </message>
    <message>
        <source>Z 向许用力</source>
        <translation>forța admisibilă pe Z</translation>
    </message>
    <message>
        <source>Y 向许用力</source>
        <translation>forța admisibilă pe Y</translation>
    </message>
    <message>
        <source>绕 Z 轴许用力矩</source>
        <translation>momentul admisibil în jurul axei Z</translation>
    </message>
    <message>
        <source>绕 Y 轴许用力矩</source>
        <translation>momentul admisibil în jurul axei Y</translation>
    </message>
    <message>
        <source>绕 X 轴许用力矩</source>
        <translation>momentul admisibil în jurul axei X</translation>
    </message>
    <message>
        <source>负载质量</source>
        <translation>masa sarcinii</translation>
    </message>
    <message>
        <source>有效行程</source>
        <translation>cursa utilă</translation>
    </message>
    <message>
        <source>轴自身的运动质量</source>
        <translation>masa în mișcare a axei înseși</translation>
    </message>
    <message>
        <source>滑台附加质量</source>
        <translation>masa suplimentară a saniei</translation>
    </message>
    <message>
        <source>计算质量</source>
        <translation>masa de calcul</translation>
    </message>
    <message>
        <source>负载偏心 Dx</source>
        <translation>excentricitatea sarcinii Dx</translation>
    </message>
    <message>
        <source>负载偏心 Dy</source>
        <translation>excentricitatea sarcinii Dy</translation>
    </message>
    <message>
        <source>负载偏心 Dz</source>
        <translation>excentricitatea sarcinii Dz</translation>
    </message>
    <message>
        <source>力臂（含 3 mm 余量）</source>
        <translation>braț de pârghie (cu adaosul de 3 mm)</translation>
    </message>
    <message>
        <source>本体附加偏心 Z</source>
        <translation>excentricitatea suplimentară Z a corpului</translation>
    </message>
    <message>
        <source>导轨至丝杆或皮带中心 Z 向距离</source>
        <translation>distanța pe Z de la ghidaj la axa șurubului sau curelei</translation>
    </message>
    <message>
        <source>导轨至丝杆或皮带中心 Y 向距离</source>
        <translation>distanța pe Y de la ghidaj la axa șurubului sau curelei</translation>
    </message>
    <message>
        <source>使用率分项</source>
        <translation>parte din gradul de utilizare</translation>
    </message>
    <message>
        <source>本体负载使用率</source>
        <translation>gradul de utilizare al corpului</translation>
    </message>
    <message>
        <source>电机转速</source>
        <translation>Turația motorului</translation>
    </message>
    <message>
        <source>导程</source>
        <translation>pas</translation>
    </message>
    <message>
        <source>减速比</source>
        <translation>raport de reducție</translation>
    </message>
    <message>
        <source>有效导程（电机每转的行程）</source>
        <translation>pas efectiv (deplasare pe o rotație a motorului)</translation>
    </message>
    <message>
        <source>电机最高转速</source>
        <translation>turația maximă a motorului</translation>
    </message>
    <message>
        <source>加速时间</source>
        <translation>Timp de accelerare</translation>
    </message>
    <message>
        <source>加速时间警告值：以同样的角加速度达到 3000 r/min 的时间</source>
        <translation>timp de avertizare: timpul până la 3000 r/min cu aceeași accelerație unghiulară</translation>
    </message>
    <message>
        <source>电机扭矩</source>
        <translation>Cuplul motorului</translation>
    </message>
    <message>
        <source>系列中有电机的功率不小于 Ps</source>
        <translation>un motor din serie are cel puțin Ps</translation>
    </message>
    <message>
        <source>电机系列表：%1（%2）</source>
        <translation>Tabelul seriilor de motoare: %1 (%2)</translation>
    </message>
    <message>
        <source>皮带传动</source>
        <translation>transmisie prin curea</translation>
    </message>
    <message>
        <source>丝杆传动</source>
        <translation>transmisie prin șurub</translation>
    </message>
    <message>
        <source>滑台与滑块质量</source>
        <translation>masa saniei și a patinelor</translation>
    </message>
    <message>
        <source>皮带与皮带轮质量</source>
        <translation>masa curelei și a roților</translation>
    </message>
    <message>
        <source>丝杆惯量</source>
        <translation>inerția șurubului</translation>
    </message>
    <message>
        <source>电机转子惯量</source>
        <translation>inerția rotorului motorului</translation>
    </message>
    <message>
        <source>扭矩界限</source>
        <translation>limita de cuplu</translation>
    </message>
    <message>
        <source>超过界限时假定的电机转子惯量</source>
        <translation>inerția rotorului presupusă peste limită</translation>
    </message>
    <message>
        <source>减速机惯量</source>
        <translation>inerția reductorului</translation>
    </message>
    <message>
        <source>联轴器惯量</source>
        <translation>inerția cuplajului</translation>
    </message>
    <message>
        <source>空载扭矩</source>
        <translation>cuplu în gol</translation>
    </message>
    <message>
        <source>空载扭矩除以减速比</source>
        <translation>cuplul în gol împărțit la raport</translation>
    </message>
    <message>
        <source>电缸整体摩擦系数</source>
        <translation>coeficientul de frecare global al actuatorului</translation>
    </message>
    <message>
        <source>加速阶段电机转动的圈数</source>
        <translation>rotații ale motorului în accelerare</translation>
    </message>
    <message>
        <source>电机角加速度</source>
        <translation>accelerația unghiulară a motorului</translation>
    </message>
    <message>
        <source>力项的加速度</source>
        <translation>accelerația termenului de forță</translation>
    </message>
    <message>
        <source>电机需要的扭矩，第一次计算</source>
        <translation>cuplul necesar motorului, primul calcul</translation>
    </message>
    <message>
        <source>超过扭矩界限时以 Jm2 再算一次</source>
        <translation>peste limita de cuplu, recalculat cu Jm2</translation>
    </message>
    <message>
        <source>是</source>
        <translation>da</translation>
    </message>
    <message>
        <source>否</source>
        <translation>nu</translation>
    </message>
    <message>
        <source>电机需要的扭矩，第二次计算</source>
        <translation>cuplul necesar motorului, al doilea calcul</translation>
    </message>
    <message>
        <source>电机需要的扭矩</source>
        <translation>cuplul necesar motorului</translation>
    </message>
    <message>
        <source>无</source>
        <translation>niciunul</translation>
    </message>
    <message>
        <source>标准伺服规格：额定扭矩不小于 T 的最小者</source>
        <translation>mărimea servo standard: cea mai mică al cărei cuplu nominal acoperă T</translation>
    </message>
    <message>
        <source>系列的电机功率</source>
        <translation>puterile motoarelor seriei</translation>
    </message>
    <message>
        <source>推荐伺服电机：系列中不小于 Ps 的最小功率</source>
        <translation>servomotor recomandat: cea mai mică putere din serie de cel puțin Ps</translation>
    </message>
    <message>
        <source>单行程时间</source>
        <translation>Timp pe o cursă</translation>
    </message>
    <message>
        <source>加速与减速所用的行程</source>
        <translation>deplasarea folosită la accelerare și frânare</translation>
    </message>
    <message>
        <source>计算过程</source>
        <translation>Calcul</translation>
    </message>
    <message>
        <source>通过</source>
        <translation>trece</translation>
    </message>
    <message>
        <source>不通过</source>
        <translation>NU TRECE</translation>
    </message>
    <message>
        <source>符号</source>
        <translation>Simbol</translation>
    </message>
    <message>
        <source>含义</source>
        <translation>Semnificație</translation>
    </message>
    <message>
        <source>公式</source>
        <translation>Formulă</translation>
    </message>
    <message>
        <source>代入数值</source>
        <translation>Valori</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Rezultat</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Unitate</translation>
    </message>
    <message>
        <source>min(上限, 额定值 / k)</source>
        <translation>min(plafon, nominal / k)</translation>
    </message>
</context>
<context>
    <name>TTypeFrame</name>
    <message>
        <source>按负载找驱动</source>
        <translation>Găsire după sarcină</translation>
    </message>
    <message>
        <source>输入负载条件，列出所有能承载它的配置（Ctrl+F）</source>
        <translation>Introduceți sarcina și vedeți toate configurațiile care o suportă (Ctrl+F)</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Deschide</translation>
    </message>
    <message>
        <source>打开选型文件 (Ctrl+O)</source>
        <translation>Deschide un fișier de dimensionare (Ctrl+O)</translation>
    </message>
</context>
</TS>
