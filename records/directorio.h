#pragma once

#include "platform/form.h"

#include <QString>

class QFileSystemModel;
class QLabel;
class QTreeView;

namespace platform {
class DialogButton;
}

// The prefix that puts the score file in a folder: the folder and its "/".
QString score_folder_prefix(const QString &folder);

// "Directorio para guardar puntuaciones": the folder of the score file. Linux
// has no drives, so one tree of folders from "/" takes the place of the drive
// and folder lists. The game never shows it.
class TForm_directorio : public platform::Form {
    Q_OBJECT

public:
    explicit TForm_directorio(QWidget *parent = nullptr);

    QLabel *Label2;
    QTreeView *DirectoryListBox;
    platform::DialogButton *xpButton_aceptar;
    platform::DialogButton *xpButton_cancelar;

    void xpButton_aceptarClick();
    void xpButton_cancelarClick();

    // The folder the tree shows as current; empty when none is.
    QString current_folder() const;
    // Makes a folder the tree's current one, opening the way to it.
    void set_current_folder(const QString &folder);

protected:
    void FormShow() override;

private:
    void make_folder_model();

    // Made at the first showing: the tree reads the disk only when it is seen.
    QFileSystemModel *folders_ = nullptr;
};

extern TForm_directorio *Form_directorio;
