#include "platform/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace platform {

namespace {

struct QtText {
    const char *context;
    const char *english;
    const char *spanish;
};

// Texts of the standard dialogs that Qt's Spanish catalogue lacks: it was
// made for older versions of these dialogs.
constexpr QtText missing_qt_texts[] = {
    // The type column of the file dialogs.
    {"QAbstractFileIconProvider", "Folder", "Carpeta"},
    {"QAbstractFileIconProvider", "Drive", "Unidad"},
    {"QAbstractFileIconProvider", "Shortcut", "Acceso directo"},
    {"QAbstractFileIconProvider", "Unknown", "Desconocido"},
    // The print dialog's options and the printer's properties.
    {"QPrintSettingsOutput", "Double Sided Printing", "Impresión a doble cara"},
    {"QPrintSettingsOutput", "Off", "Desactivada"},
    {"QPrintSettingsOutput", "Long side binding", "Encuadernación por el lado largo"},
    {"QPrintSettingsOutput", "Short side binding", "Encuadernación por el lado corto"},
    {"QPrintSettingsOutput", "Pages", "Páginas"},
    {"QPrintSettingsOutput",
     "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated "
     "by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
     "Indique páginas o intervalos separados por comas. Un intervalo son dos números separados "
     "por un guion. Por ejemplo: 3,5-7,9 imprime las páginas 3, 5, 6, 7 y 9."},
    {"QPrintDialog", "Invalid Pages Definition", "Páginas mal indicadas"},
    {"QPrintDialog",
     "%1 does not follow the correct syntax. Please use ',' to separate ranges and pages, '-' to "
     "define ranges and make sure ranges do not intersect with each other.",
     "«%1» no sigue la forma correcta. Separe los intervalos y las páginas con «,», indique los "
     "intervalos con «-» y compruebe que ningún intervalo se cruza con otro."},
    {"QPrintDialog", "Duplex Settings Conflicts", "Conflictos en la impresión a doble cara"},
    {"QPrintDialog", "There are conflicts in duplex settings. Do you want to fix them?",
     "Hay conflictos en la impresión a doble cara. ¿Desea corregirlos?"},
    {"QPrintPropertiesWidget", "Advanced", "Avanzadas"},
    {"QPrintPropertiesWidget", "There are conflicts in some options. Please fix them.",
     "Hay conflictos en algunas opciones. Corríjalos."},
    {"QPrintPropertiesDialog", "Page Setup Conflicts", "Conflictos en la configuración de página"},
    {"QPrintPropertiesDialog",
     "There are conflicts in page setup options. Do you want to fix them?",
     "Hay conflictos en la configuración de página. ¿Desea corregirlos?"},
    {"QPrintPropertiesDialog", "Advanced Option Conflicts", "Conflictos en las opciones avanzadas"},
    {"QPrintPropertiesDialog",
     "There are conflicts in some advanced options. Do you want to fix them?",
     "Hay conflictos en algunas opciones avanzadas. ¿Desea corregirlos?"},
};

// Installed behind Qt's catalogue, it is asked only for what that lacks.
// The file dialogs ask it from their file-reading thread too.
class MissingQtTexts : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *english, const char *, int) const override
    {
        for (const QtText &text : missing_qt_texts) {
            if (qstrcmp(text.context, context) == 0 && qstrcmp(text.english, english) == 0) {
                return QString::fromUtf8(text.spanish);
            }
        }
        return {};
    }
};

} // namespace

QLocale spanish_locale()
{
    return QLocale(QLocale::Spanish, QLocale::Spain);
}

bool install_spanish_qt_texts()
{
    QLocale::setDefault(spanish_locale());
    // A desktop's own dialogs (a file chooser, as the print dialog's) would
    // speak the system's language: Qt's own speak the game's.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    // Owned by the application object, which keeps them for the run; the
    // last one installed is asked first.
    QCoreApplication::installTranslator(new MissingQtTexts(QCoreApplication::instance()));
    auto *catalogue = new QTranslator(QCoreApplication::instance());
    if (!catalogue->load(QStringLiteral("qtbase_es"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete catalogue;
        return false;
    }
    return QCoreApplication::installTranslator(catalogue);
}

} // namespace platform
