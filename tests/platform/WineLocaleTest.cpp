// The locale the Windows tools and programs get: which names give wine the code page 1251,
// which one is taken, and that nothing else of the environment changes.
#include <gtest/gtest.h>

#include <QSet>

#include "platform/WineLocale.h"
#include "support/QtPrinters.h"

namespace qx::test {
namespace {

// Only the given locales count as installed, for the guard's life.
class InstalledLocales {
public:
    // The probe holds its own copy of the set, since it is called long after the constructor's
    // argument may be gone.
    explicit InstalledLocales(const QStringList& names) {
        const QSet<QString> set(names.begin(), names.end());
        SetLocaleInstalledProbe([set](const QString& name) { return set.contains(name); });
    }
    // Clears the probe and does not bring back an earlier one, so the lives of two guards must not
    // overlap.
    ~InstalledLocales() { SetLocaleInstalledProbe(nullptr); }
};

// Starts from an empty environment and not from that of the test process, so the LANG or LC_ALL of
// the machine cannot decide a case.
QProcessEnvironment Env(const QList<QPair<QString, QString>>& values) {
    QProcessEnvironment env;
    for (const auto& [name, value] : values)
        env.insert(name, value);
    return env;
}

TEST(WineLocale, OnlyUtf8LocalesOfCp1251LanguagesCount) {
    const struct {
        const char* name;
        bool counts;
    } cases[] = {
        {"ru_RU.UTF-8", true}, {"ru_RU.utf8", true}, {"uk_UA.UTF-8", true}, {"be_BY.UTF-8", true},
        {"bg_BG.utf8", true},  {"ru_RU", false},     {"ru_RU.CP1251", false}, {"ru_RU.KOI8-R", false},
        {"be_BY.UTF-8@latin", false}, {"en_US.UTF-8", false}, {"C.UTF-8", false}, {"", false},
    };
    // Every name in the table is reported as installed, so a false result can only come from the
    // name itself: a missing or different encoding, a modifier such as @latin, or another
    // language.
    const InstalledLocales all({"ru_RU.UTF-8", "ru_RU.utf8", "uk_UA.UTF-8", "be_BY.UTF-8", "bg_BG.utf8", "ru_RU",
                                "ru_RU.CP1251", "ru_RU.KOI8-R", "be_BY.UTF-8@latin", "en_US.UTF-8", "C.UTF-8"});
    for (const auto& c : cases)
        EXPECT_EQ(IsCp1251Locale(c.name), c.counts) << c.name;
}

TEST(WineLocale, TheEnvironmentsOwnLocaleFirstThenRussian) {
    // The environment is asked in the order LC_ALL, LC_CTYPE, LANG. A name that does not count is
    // passed over and does not end the search: with LC_ALL en_US.UTF-8 and LANG uk_UA.UTF-8 the
    // Ukrainian one is taken. If none of them serves, Russian is tried and then another installed
    // locale of the kind, such as bg_BG.UTF-8. An empty result means there is none.
    const struct {
        const char* name;
        QList<QPair<QString, QString>> env;
        QStringList installed;
        const char* taken;
    } cases[] = {
        {"an English desktop", {{"LANG", "C.UTF-8"}}, {"ru_RU.UTF-8"}, "ru_RU.UTF-8"},
        {"a Ukrainian desktop keeps its own", {{"LANG", "uk_UA.UTF-8"}}, {"ru_RU.UTF-8", "uk_UA.UTF-8"}, "uk_UA.UTF-8"},
        {"LC_CTYPE before LANG, an empty LC_ALL unset",
         {{"LC_ALL", ""}, {"LC_CTYPE", "be_BY.utf8"}, {"LANG", "ru_RU.UTF-8"}},
         {"ru_RU.UTF-8", "be_BY.utf8"},
         "be_BY.utf8"},
        {"LC_ALL before all", {{"LC_ALL", "en_US.UTF-8"}, {"LANG", "uk_UA.UTF-8"}}, {"uk_UA.UTF-8"}, "uk_UA.UTF-8"},
        {"only another such locale", {{"LANG", "de_DE.UTF-8"}}, {"bg_BG.UTF-8"}, "bg_BG.UTF-8"},
        {"a named locale that is not installed", {{"LANG", "ru_RU.UTF-8"}}, {}, ""},
        {"none at all", {}, {"en_US.UTF-8"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew in each round and destroyed at its end, so one case's locales do not reach the
        // next.
        const InstalledLocales installed(c.installed);
        EXPECT_EQ(Cp1251Locale(Env(c.env)), QString(c.taken));
    }
}

TEST(WineLocale, OnlyTheLocaleChanges) {
    const QProcessEnvironment user = Env({{"LANG", "C.UTF-8"}, {"LC_ALL", "C"}, {"WINEPREFIX", "/home/u/.wine"},
                                          {"DISPLAY", ":1"}, {"PATH", "/usr/bin"}});
    {
        // The inner block ends this guard before the one with no locales is made further down.
        const InstalledLocales installed({"ru_RU.UTF-8"});
        QProcessEnvironment expected = user;
        // LC_ALL is the variable to set because it overrides LC_CTYPE and LANG, which can then
        // stay as the user has them.
        expected.insert("LC_ALL", "ru_RU.UTF-8");
        EXPECT_EQ(WindowsProgramEnvironment(user), expected);
        // The block keeps every other entry byte for byte and in its order.
        const QList<QByteArray> block = {"LC_ALL=C", "NAME=\xff\xfe odd bytes", "WINEPREFIX=/home/u/.wine",
                                         "LANG=C.UTF-8"};
        // The old LC_ALL entry is dropped and the new one comes last, so the name is not in the
        // block twice. The entry with the bytes ff fe is not valid UTF-8 and would not survive a
        // way through QString.
        EXPECT_EQ(WindowsProgramEnvironment(block),
                  QList<QByteArray>({"NAME=\xff\xfe odd bytes", "WINEPREFIX=/home/u/.wine", "LANG=C.UTF-8",
                                     "LC_ALL=ru_RU.UTF-8"}));
    }
    const InstalledLocales none({});
    // Without a suitable locale nothing is replaced, and even the user's LC_ALL=C stays.
    EXPECT_EQ(WindowsProgramEnvironment(user), user);
    const QList<QByteArray> block = {"LC_ALL=C", "LANG=C.UTF-8"};
    EXPECT_EQ(WindowsProgramEnvironment(block), block);
}

TEST(WineLocale, RussianIsInstalledHere) {
    // tools/install-deps.sh generates it; without it Russian programs build and show wrongly.
    EXPECT_TRUE(IsCp1251Locale("ru_RU.UTF-8")) << "run tools/install-deps.sh";
    // No guard is alive here, so both answers come from the machine's real locales and not from a
    // list.
    EXPECT_FALSE(IsCp1251Locale("ru_RU.UTF-8@nowhere"));
}

}  // namespace
}  // namespace qx::test
