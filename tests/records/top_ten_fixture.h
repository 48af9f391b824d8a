#pragma once

#include "platform/dialog_button.h"
#include "records/puntos.h"
#include "tests/records/results_fixture.h"

#include <QAction>
#include <QLabel>
#include <QTest>

#include <functional>
#include <initializer_list>
#include <ostream>
#include <vector>

namespace top_ten_test {

// One entry of a score file as another program following the layout would
// write it: the name's bytes in the OEM code page, then the points.
struct StoredEntry {
    QByteArray oem_name;
    std::int32_t points = 0;
};

inline QByteArray score_record(const StoredEntry &entry)
{
    QByteArray bytes(24, '\0');
    for (int i = 0; i < entry.oem_name.size() && i < 20; ++i) {
        bytes[i] = entry.oem_name[i];
    }
    results_test::put_int32(bytes, 20, entry.points);
    return bytes;
}

// A whole score file: the entries, then empty records up to ten.
inline QByteArray score_file(std::initializer_list<StoredEntry> entries)
{
    QByteArray bytes;
    for (const StoredEntry &entry : entries) {
        bytes += score_record(entry);
    }
    while (bytes.size() < 240) {
        bytes += score_record({});
    }
    return bytes;
}

// One row of the table as the window shows it.
enum class Look { stored, new_entry, mixed };
struct Row {
    QString name;
    QString points;
    Look look = Look::stored;
    bool operator==(const Row &) const = default;
};

inline std::ostream &operator<<(std::ostream &out, const Row &row)
{
    const char *looks[] = {"stored", "new", "mixed"};
    return out << '{' << row.name.toStdString() << ", " << row.points.toStdString() << ", "
               << looks[static_cast<int>(row.look)] << '}';
}

// The rows a table of these entries shows: the ones given, then empty rows.
inline std::vector<Row> rows(std::initializer_list<Row> given)
{
    std::vector<Row> all(given);
    while (all.size() < 10) {
        all.push_back({QString(), QStringLiteral("0"), Look::stored});
    }
    return all;
}

inline Look look_of(const QLabel *name, const QLabel *points)
{
    const QColor name_colour = name->palette().color(QPalette::WindowText);
    const QColor points_colour = points->palette().color(QPalette::WindowText);
    const bool marked = name->font().bold() && name->font().underline();
    const bool plain = !name->font().bold() && !name->font().underline();
    if (marked && name_colour == Qt::red && points_colour == Qt::red) {
        return Look::new_entry;
    }
    if (plain && name_colour == Qt::black && points_colour == Qt::blue) {
        return Look::stored;
    }
    return Look::mixed;
}

inline std::vector<Row> shown_rows()
{
    std::vector<Row> shown;
    const auto names = Form_puntos->name_labels();
    const auto points = Form_puntos->points_labels();
    for (int row = 0; row < 10; ++row) {
        shown.push_back(
            {names[row]->text(), points[row]->text(), look_of(names[row], points[row])});
    }
    return shown;
}

// What one showing of the table looked like.
struct Showing {
    std::vector<Row> rows;
    bool save_enabled = false;
};

// The start folder of the results tests, and no score folder set.
class TopTenTest : public results_test::ResultsTest {
protected:
    void SetUp() override
    {
        ResultsTest::SetUp();
        score_directory.clear();
    }
    void TearDown() override
    {
        score_directory.clear();
        ResultsTest::TearDown();
    }

    // The score file of the start folder.
    QString score_path() const { return start_directory + QStringLiteral("/puntos.tbq"); }

    struct Player {
        const char *name; // UTF-8
        std::int32_t points;
    };
    // The game's players with their points, and the group's points.
    static void set_scores(const std::vector<Player> &players, std::int32_t group_points = 0)
    {
        reset_points();
        player_points[0].points = group_points;
        int number = 0;
        for (const Player &player : players) {
            ++number;
            platform::text_to_window_field(QString::fromUtf8(player.name),
                                           player_points[number].name);
            player_points[number].points = player.points;
        }
        game_state.player_count = number;
        game_state.current_player = 1;
    }

    // Shows the table through the main window's command; `while_shown` runs
    // once it is built, then "&Cerrar" closes it.
    static Showing show_table(const std::function<void()> &while_shown = {})
    {
        Showing seen;
        const test_support::ModalAnswers answers([&](platform::Form &form) {
            EXPECT_EQ(&form, Form_puntos);
            seen = {shown_rows(), Form_puntos->Button_guardar->isEnabled()};
            if (while_shown) {
                while_shown();
            }
            QTest::mouseClick(Form_puntos->Button_cerrar, Qt::LeftButton);
        });
        Form_menu->Los10mejoresjugadores1->trigger();
        EXPECT_FALSE(Form_puntos->isVisible());
        return seen;
    }

    static void press_save() { QTest::mouseClick(Form_puntos->Button_guardar, Qt::LeftButton); }
};

} // namespace top_ten_test
