#include "cli/CliApp.h"

#include "cli/CliArguments.h"
#include "cli/UsageError.h"
#include "common/uDefVar.h"

namespace {

const QString ProgramName = QStringLiteral("varek-sizer-cli");

// The codes --lang accepts: the seven tables and "en" for the source texts.
const QStringList LanguageCodes = [] {
    QStringList codes;
    for (const TLanguageResource &language : BuiltInLanguages)
        codes << QString::fromLatin1(language.code);
    return codes << QStringLiteral("en");
}();

// What the desktop program starts with: Traditional Chinese for a Taiwanese system,
// Simplified Chinese for a Chinese one, the English table for every other language
// (Japanese and Korean have no table and end up in English too).
QString StartLanguageCode()
{
    const QString detected = DetectLanguageCode();
    if (detected == QLatin1String("tw") || detected == QLatin1String("cn"))
        return detected;
    return QStringLiteral("eg");
}

} // namespace

TCliApp::TCliApp(std::ostream &out, std::ostream &err, std::istream &in)
    : FOut(out)
    , FErr(err)
    , FIn(in)
{
}

int TCliApp::Run(const QStringList &arguments)
{
    try {
        TCliArguments parsed(arguments);
        const int code = Dispatch(parsed);
        FOut.Flush();
        return code;
    } catch (const TUsageError &error) {
        PrintError(ProgramName + QStringLiteral(": ") + error.Message());
        return 2;
    } catch (const TOutputFailure &failure) {
        PrintError(ProgramName + QStringLiteral(": the standard output cannot be written") +
                   (failure.Reason.isEmpty() ? QString() : QStringLiteral(": ") + failure.Reason));
        return 3;
    }
}

int TCliApp::Dispatch(TCliArguments &arguments)
{
    if (arguments.HelpRequested()) {
        Print(HelpText());
        return 0;
    }
    if (arguments.VersionRequested()) {
        Print(ProgramName + QLatin1Char(' ') + ProgramVersion + QStringLiteral(" (") + ProductTitle +
              QStringLiteral(")\n"));
        return 0;
    }
    const QString command = arguments.Command();
    if (command == QLatin1String("models"))
        return RunModels(arguments);
    if (command == QLatin1String("size"))
        return RunSize(arguments);
    if (command == QLatin1String("recommend"))
        return RunRecommend(arguments);
    if (command == QLatin1String("batch"))
        return RunBatch(arguments);
    if (command.isEmpty())
        throw TUsageError(QStringLiteral("no command given; use models, size, recommend or batch (see --help)"));
    throw TUsageError(QStringLiteral("unknown command %1; use models, size, recommend or batch (see --help)")
                          .arg(EchoedValue(command)));
}

void TCliApp::ChooseLanguage(const TCliArguments &arguments)
{
    QString code = StartLanguageCode();
    if (arguments.IsSet(QStringLiteral("lang"))) {
        code = arguments.Text(QStringLiteral("lang"));
        if (!LanguageCodes.contains(code))
            throw TUsageError(QStringLiteral("--lang %1 is not a language; use %2")
                                  .arg(EchoedValue(code), LanguageCodes.join(QStringLiteral(", "))));
    }
    static const bool processTexts = [] {
        InitProcessTexts();
        return true;
    }();
    (void)processTexts;
    // A run prints in one language: only its table is read.
    ChooseBuiltInLanguage(code);
    // The reports name the interface font, so they follow the language as on the desktop.
    InterfaceFontName = InterfaceFontForLanguage(code);
    if (LanguageChosen)
        LanguageChosen(code);
}

void TCliApp::Print(const QString &text)
{
    FOut.Write(text);
}

bool TCliApp::PrintBytes(const QByteArray &bytes)
{
    return FOut.TryWrite(bytes);
}

void TCliApp::PrintError(const QString &text)
{
    FErr << text.toStdString() << '\n';
}

QString TCliApp::HelpText()
{
    return QStringLiteral(
               "varek-sizer-cli: the sizing engine of %1 for scripts and batch sizing.\n"
               "\n"
               "Usage: varek-sizer-cli models    [--json]\n"
               "  or:  varek-sizer-cli size      MODEL LOADCASE [--lang CODE] [--json] [--html FILE] [--doc FILE]\n"
               "                                 [--from FILE] [--save FILE] [--pdf FILE]\n"
               "                                 [--fastest [--accel-max A] [--speed-max V]]\n"
               "  or:  varek-sizer-cli recommend LOADCASE [--lang CODE] [--json] [--top N] [--all] [--sort KEY]\n"
               "  or:  varek-sizer-cli batch     [FILE|-] [--csv] [--margins] [--lang CODE]\n"
               "  or:  varek-sizer-cli --help | --version\n"
               "\n"
               "Commands:\n"
               "  models     every complete catalog path with its captions, leads and largest stroke\n"
               "  size       size one model for a load case: body load, motor, motion times and the five checks\n"
               "  recommend  size a load case on every model, lead and (belt drives) reduction ratio;\n"
               "             list what carries it, best first\n"
               "  batch      size every line of FILE (or standard input) in one run: JSON lines, each a sizing\n"
               "             file's object, or CSV whose header names size options (series,variant,...,speed);\n"
               "             one size --json answer per line with its line number, or CSV with --csv\n"
               "\n"
               "MODEL (captions exactly as the catalog stores them; see 'models'):\n"
               "  --series CAPTION   series, e.g. KBF50 or \"NRE60/NRF60\"; the drive type follows from it\n"
               "  --type CAPTION     drive type, e.g. 单轨丝杆型 (optional; checked against the series)\n"
               "  --variant CAPTION  rail or slider variant, e.g. 加宽导轨 or \"2P(2个导轨滑块)\"\n"
               "  --exit CAPTION     shaft exit D01..D06 (belt series). The KDE/KDF series carry their exits on\n"
               "                     the motor-direction level; --exit D03 (or --motor D03) selects them there\n"
               "  --motor CAPTION    motor direction MS, ML, MR or MD (ball-screw series)\n"
               "  A level with a single entry, or only the placeholder 无需输入, may be left out.\n"
               "\n"
               "LOADCASE (numbers with the full stop as decimal separator):\n"
               "  --position P       horizontal, side, vertical or upside (NRW60: vertical only; may be left out)\n"
               "  --dx MM --dy MM --dz MM   load offsets in mm\n"
               "  --mass KG          load mass in kg\n"
               "  --accel A          acceleration in m/s²\n"
               "  --stroke MM        effective stroke in mm\n"
               "  --speed V          maximum speed in mm/s\n"
               "  --sensors N        number of limit sensors, 0 to 3 (default 0)\n"
               "  --lead MM          size only: a lead the model offers (may be left out when it offers one)\n"
               "  --ratio I          size only: reduction ratio 1, 2, 2.2, 3, 4, 5, 6, 7, 8, 9 or 10\n"
               "                     (default 1; it matters for belt drives only)\n"
               "\n"
               "Output:\n"
               "  --json             JSON instead of text; numbers unrounded\n"
               "  --lang CODE        language of the check texts: cn, tw, eg (English), ru, hu, ua, rs, or en\n"
               "                     (the Chinese source texts); default: what the desktop program starts with\n"
               "  --html FILE        size: also write the HTML design report\n"
               "  --doc FILE         size: also write the Word design report (.doc)\n"
               "  --from FILE        size: take model and load case from a sizing file (.vsz); options given\n"
               "                     on the command line override the file's\n"
               "  --save FILE        size: also write the sizing as a sizing file (.vsz)\n"
               "  --pdf FILE         size: also write the report, and the motion chart when every check passes,\n"
               "                     as PDF on A4 (made by the desktop program's report view, without a window)\n"
               "                     The files of --html, --doc, --pdf and --save are all written or none\n"
               "                     changes; a file is replaced only once its new contents are complete. A\n"
               "                     device or FIFO is written into; FILE - is the standard output, which then\n"
               "                     carries that file alone\n"
               "  --csv              batch: answer in CSV, one row per line, instead of JSON lines\n"
               "  --margins          batch: also the margins of each line, as size gives them (about four\n"
               "                     times the work)\n"
               "  --top N            recommend: list at most N rows\n"
               "  --all              recommend: every passing lead and ratio, and the failing configurations\n"
               "                     with the checks that failed\n"
               "  --sort KEY         recommend: power, time, usage, margin (largest mass margin) or fastest\n"
               "                     first (default: smallest recommended motor power, then shortest\n"
               "                     single-stroke time, then lowest body-load usage). fastest sizes every\n"
               "                     configuration at its own fastest move and ranks by its single stroke;\n"
               "                     --accel and --speed may then be left out, and given they are the\n"
               "                     machine's limits\n"
               "\n"
               "The fastest move:\n"
               "  --fastest          size: find the acceleration and maximum speed of the shortest single\n"
               "                     stroke with every input rule and check passing, and size at them\n"
               "                     (--accel and --speed are then left out); --json adds \"fastest\":\n"
               "                     {\"accel\", \"speed_mm_s\", \"stroke_time_s\"}, null when none passes (exit 1)\n"
               "  --accel-max A      size --fastest: the machine's highest acceleration in m/s²\n"
               "  --speed-max V      size --fastest: the machine's highest speed in mm/s\n"
               "\n"
               "Exit status: 0 the calculation ran (checks may fail), 1 the calculation refused the load case\n"
               "(its message on stderr), 2 bad usage (one line on stderr saying what was wrong), 3 an output\n"
               "file or the standard output could not be made or written (one line on stderr; no output\n"
               "file changed).\n"
               "batch: 0 every line sized, 1 some line refused by the calculation, 2 some line malformed.\n")
        .arg(ProductTitle);
}
