/*
 * Lets the user pick a folder in a tree and stores the choice in score_directory, the text that
 * goes straight in front of the score file's name. Showing the form builds the folder model if
 * needed and selects the stored folder. Accepting reads the tree's current folder back, gives it a
 * closing "/" and ends the form with modal_ok, while cancelling closes it and leaves
 * score_directory alone.
 */
#include "records/directorio.h"

#include "platform/colours.h"
#include "platform/dialog_button.h"
#include "platform/fonts.h"
#include "records/puntos.h"

#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QTreeView>

TForm_directorio *Form_directorio = nullptr;

namespace {

const QColor light_blue(193, 225, 255);
using platform::navy;
using platform::red;

} // namespace

// "/home/ana" gives "/home/ana/", and "/" stays as it is. An empty folder would turn into "/", so
// xpButton_aceptarClick tests for empty before it calls this.
QString score_folder_prefix(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

TForm_directorio::TForm_directorio(QWidget *parent) : platform::Form(parent)
{
    setWindowTitle(QStringLiteral("Directorio para guardar puntuaciones"));
    set_client_size(509, 384);
    setAutoFillBackground(true);
    platform::set_colour(this, QPalette::Window, light_blue);

    Label2 = new QLabel(QStringLiteral("Selecciona directorio:"), this);
    Label2->setGeometry(16, 12, 477, 22);
    Label2->setFont(platform::pixel_font(QStringLiteral("MS Sans Serif"), 13, true));
    platform::set_text_colour(Label2, QColor(0, 0, 0));

    DirectoryListBox = new QTreeView(this);
    DirectoryListBox->setGeometry(16, 38, 477, 280);
    DirectoryListBox->setHeaderHidden(true);

    xpButton_aceptar = new platform::DialogButton(QStringLiteral("Aceptar"), this);
    xpButton_aceptar->setGeometry(110, 330, 130, 40);
    xpButton_aceptar->set_text_colour(navy);
    connect(xpButton_aceptar, &QPushButton::clicked, this,
            &TForm_directorio::xpButton_aceptarClick);

    xpButton_cancelar = new platform::DialogButton(QStringLiteral("Cancelar"), this);
    xpButton_cancelar->setGeometry(270, 330, 130, 40);
    xpButton_cancelar->set_text_colour(red);
    connect(xpButton_cancelar, &QPushButton::clicked, this,
            &TForm_directorio::xpButton_cancelarClick);

    for (platform::DialogButton *button : {xpButton_aceptar, xpButton_cancelar}) {
        button->setFont(platform::pixel_font(QStringLiteral("MS Sans Serif"), 14, true));
    }
}

// Both FormShow and set_current_folder call this, so the early return keeps one model for the
// form's whole life. The form is the model's parent and deletes it.
void TForm_directorio::make_folder_model()
{
    if (folders_) {
        return;
    }
    folders_ = new QFileSystemModel(this);
    folders_->setFilter(QDir::Dirs | QDir::NoDotAndDotDot);
    folders_->setRootPath(QStringLiteral("/"));
    DirectoryListBox->setModel(folders_);
    // The name only: sizes, kinds and dates say nothing about a folder to choose.
    for (int column = 1; column < folders_->columnCount(); ++column) {
        DirectoryListBox->hideColumn(column);
    }
}

// Before the first showing there is no model, and the answer is an empty string.
QString TForm_directorio::current_folder() const
{
    const QModelIndex current = DirectoryListBox->currentIndex();
    return folders_ && current.isValid() ? folders_->filePath(current) : QString();
}

void TForm_directorio::set_current_folder(const QString &folder)
{
    make_folder_model();
    // score_directory ends in "/", which cleanPath takes off: "/home/ana/" is looked up as
    // "/home/ana". A folder the model cannot find leaves the tree's selection as it was.
    const QModelIndex index = folders_->index(QDir::cleanPath(folder));
    if (!index.isValid()) {
        return;
    }
    DirectoryListBox->setCurrentIndex(index);
    DirectoryListBox->scrollTo(index);
}

void TForm_directorio::FormShow()
{
    make_folder_model();
    if (!score_directory.isEmpty()) {
        set_current_folder(score_directory);
    }
}

void TForm_directorio::xpButton_aceptarClick()
{
    const QString folder = current_folder();
    // With nothing selected the earlier score_directory is kept, yet the form still ends with
    // modal_ok.
    if (!folder.isEmpty()) {
        score_directory = score_folder_prefix(folder);
    }
    set_modal_result(platform::modal_ok);
}

void TForm_directorio::xpButton_cancelarClick()
{
    close();
}
