#pragma once
// The running application on the built-in skeleton with an empty resource script and the
// designed window's default font, ready for creating and removing designed controls.
#include <QListWidget>

#include "support/AppFixture.h"

namespace qx {
class SynEditLines;
class TValueListEditor;
}  // namespace qx

namespace qx::test {

class DesignFixture : public AppFixture {
protected:
    void SetUp() override;

    static SynEditLines& Main();
    static void Menu(const char* item);
    static TValueListEditor* Sheet();
    // The designed-control list's entries, and the selected one (empty when none).
    static QStringList ListNames();
    static QString Selected();
    static void SelectInList(const QString& name);
};

}  // namespace qx::test
