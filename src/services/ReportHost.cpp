#include "services/ReportHost.h"

#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/report/Engine.h"
#include "platform/report/Export.h"
#include "platform/report/Preview.h"
#include "platform/report/Progress.h"
#include "platform/ui/Messages.h"
#include "rules/RegisterRules.h"
#include "services/ShellHost.h"
#include "services/ShellServices.h"
#include "services/ShellState.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <functional>

using namespace platform::report;

namespace {

QString &loadedTemplate()
{
    static QString path;
    return path;
}

QString templatePath(const QString &fileName) { return shellState().DataPath + QStringLiteral("template/") + fileName; }

QDateTime today()
{
    try {
        return ServerNow();
    } catch (const platform::db::DbError &) {
        return QDateTime::currentDateTime();
    }
}

// The amount in words of the row that the master dataset stands on.
class WordsPerRow : public Dataset {
public:
    WordsPerRow(const QStringList &words, const Dataset &master) : m_words(words), m_master(master) {}
    bool isOpen() const override { return true; }
    int rowCount() const override { return 1; }
    int fieldIndex(const QString &field) const override
    {
        return field.compare(QLatin1String("terbilang"), Qt::CaseInsensitive) ? -1 : 0;
    }
    QVariant value(int) const override
    {
        if (m_words.size() == 1)
            return m_words.first();
        const int row = m_master.currentRow();
        return row >= 0 && row < m_words.size() ? m_words[row] : QString();
    }
    int currentRow() const override { return 0; }
    void moveTo(int) override {}

private:
    QStringList m_words;
    const Dataset &m_master;
};

// The registration identifier "NPWPD" of a row that holds PR, GOL and NOPOK
// with the business's district and village (BKEC and BKEL of the register,
// KEC and KEL of the payment tables), made as the grids make it: an empty
// district or village reads as 0. Empty while the dataset has no row.
FieldReader RegistrationIdentifierField(const Dataset &ds)
{
    const auto column = [&](const char *field) { return ds.fieldIndex(QString::fromLatin1(field)); };
    const int pr = column("PR"), gol = column("GOL"), nopok = column("NOPOK");
    int kec = column("BKEC"), kel = column("BKEL");
    if (kec < 0 || kel < 0) {
        kec = column("KEC");
        kel = column("KEL");
    }
    if (pr < 0 || gol < 0 || nopok < 0 || kec < 0 || kel < 0)
        return {};
    return [&ds, pr, gol, nopok, kec, kel]() -> QVariant {
        if (ds.rowCount() == 0 || ds.currentRow() < 0)
            return {};
        const auto text = [&](int c) { return platform::db::displayText(ds.value(c)); };
        return registerrules::RegistrationIdentifier(text(pr), text(gol), text(nopok), text(kec), text(kel));
    };
}

// Fills a template from the datasets of a print: "today" from the server and
// the fields that every print offers beside the datasets' own. Nothing when
// the clerk stopped it.
std::optional<Document> renderPrint(const std::shared_ptr<const Template> &layout, DataContext data,
                                    const Progress &progress)
{
    data.setNow(today());
    data.derive(QStringLiteral("NPWPD"), RegistrationIdentifierField);
    return render(layout, data, progress);
}

using Fill = std::function<std::optional<Document>(const std::shared_ptr<const Template> &, const Progress &)>;

// Loads and prepares a template, in a progress window when it takes long;
// a missing file is an empty report. Nothing after an error box, or when the
// clerk stopped it.
std::optional<Document> prepare(const QString &fileName, const Fill &fill, platform::db::Query *streamed = nullptr)
{
    const QString path = templatePath(fileName);
    loadedTemplate() = path;
    try {
        if (!QFileInfo(path).isFile()) {
            ShowStatus(QStringLiteral("Template tidak ditemukan: %1").arg(path));
            Document empty;
            empty.title = fileName;
            return empty;
        }
        const std::shared_ptr<const Template> layout = loadTemplate(path);
        ProgressWindow progress(QStringLiteral("Menyiapkan laporan..."));
        // A long list still being read (openStreamed) is read to its end
        // first, as it comes, while the program's windows are drawn.
        for (int idle = 0; streamed && streamed->isLoading();) {
            const int before = streamed->loadedCount();
            if (!progress.step(before, 0))
                return std::nullopt;
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            // Should nothing read it meanwhile, the rest is read here.
            idle = streamed->loadedCount() == before ? idle + 1 : 0;
            if (idle > 100)
                streamed->loadAll();
        }
        return fill(layout, progress.progress());
    } catch (const ReportError &e) {
        platform::ui::Messages::error(e.message());
        return std::nullopt;
    }
}

// A print's rows, header and amount in words under the templates' names.
DataContext reportContext(Dataset &rows, Dataset &header, Dataset &words)
{
    DataContext data;
    data.add(QStringLiteral("frxDBDataset1"), &rows);
    data.add(QStringLiteral("frxDBvDataset"), &header);
    data.add(QStringLiteral("frxDBvDataset2"), &words);
    return data;
}

// The report datasets of the main window.
struct ReportDatasets {
    ReportDatasets()
        : main(ShellHost::instance()), rows(main ? main->ZQreport : nullptr), header(main ? main->ZQvreport : nullptr),
          words(main ? main->ZQvreport2 : nullptr), data(reportContext(rows, header, words))
    {}
    ShellHost *main;
    QueryDataset rows, header, words;
    DataContext data;
};

} // namespace

Document RenderFromReportDatasets(const std::shared_ptr<const Template> &layout)
{
    const ReportDatasets sets;
    return *renderPrint(layout, sets.data, Progress());
}

std::optional<Document> PrepareTemplate(const QString &fileName)
{
    const ReportDatasets sets;
    return prepare(
        fileName,
        [&sets](const std::shared_ptr<const Template> &layout, const Progress &progress) {
            return renderPrint(layout, sets.data, progress);
        },
        sets.main ? sets.main->ZQreport : nullptr);
}

std::optional<Document> PrepareTemplate(const QString &fileName, const DataContext &data)
{
    return prepare(fileName, [&data](const std::shared_ptr<const Template> &layout, const Progress &progress) {
        return renderPrint(layout, data, progress);
    });
}

void PrintTemplate(const QString &fileName)
{
    if (const auto doc = PrepareTemplate(fileName))
        Preview::show(*doc);
}

QString SmallFormatFile() { return QDir::home().filePath(QStringLiteral("nota.prn")); }
QString GridExportFile() { return QDir::home().filePath(QStringLiteral("Export_reporttemplate.xlsx")); }

QString WriteSmallFormat(const Document &doc)
{
    const QString path = SmallFormatFile();
    try {
        ProgressWindow progress(QStringLiteral("Menulis %1...").arg(QFileInfo(path).fileName()));
        if (!writeFixedWidthText(doc, path, progress.progress()))
            return QString();
    } catch (const ReportError &e) {
        platform::ui::Messages::error(e.message());
        return QString();
    }
    return path;
}

QString PrintSmallFormat(const QString &fileName)
{
    const auto doc = PrepareTemplate(fileName);
    if (!doc)
        return QString();
    const QString path = WriteSmallFormat(*doc);
    if (path.isEmpty())
        return QString();
    Preview::show(*doc);
    return path;
}

QString LoadedTemplatePath() { return loadedTemplate(); }

void PrintReport(const ReportJob &job)
{
    TableDataset rows(job.fields, job.rows);
    TableDataset header(job.headerFields,
                        job.header.isEmpty() ? QVector<QVector<QVariant>>{} : QVector<QVector<QVariant>>{job.header});
    WordsPerRow words(job.amountInWords, rows);
    const DataContext data = reportContext(rows, header, words);
    const auto doc =
        prepare(job.templateName, [&](const std::shared_ptr<const Template> &layout, const Progress &progress) {
            return renderPrint(layout, data, progress);
        });
    if (doc)
        Preview::show(*doc);
}
