/*
 * Exercises clsListEmu, a growable list of texts that each carry a selection flag, through its
 * public calls only. Make builds a list by appending texts in order, and Texts reads the items
 * back by index, so most cases compare whole contents as a QStringList. The cases cover several
 * rules: storage grows in blocks of 100, removal shifts later items and their flags up, and Find
 * matches exactly. The Shell sorts follow the default locale and move texts but not flags, Clear
 * releases storage, and any item number outside 0..ListCount()-1 throws std::out_of_range.
 */
#include "engine/clsListEmu.h"

#include <QtTest>

namespace {

// Appends the texts in their given order, so item i of the result is texts[i], and an empty list
// gives an empty clsListEmu.
clsListEmu Make(const QStringList& texts)
{
    clsListEmu list;
    for (const QString& text : texts)
        list.AddItem(text);
    return list;
}

// Reads only items 0..ListCount()-1, so spare allocated slots beyond the count never reach a
// comparison.
QStringList Texts(const clsListEmu& list)
{
    QStringList texts;
    for (int i = 0; i < list.ListCount(); ++i)
        texts << list.List(i);
    return texts;
}

} // namespace

class tst_clsListEmu : public QObject
{
    Q_OBJECT

private slots:
    void newListIsEmpty()
    {
        clsListEmu list;
        QCOMPARE(list.ListCount(), 0);
        // A fresh list holds no storage at all; the first AddItem allocates a block of 100, as
        // clearReleasesStorage shows.
        QCOMPARE(list.AllocatedSize(), 0);
        QCOMPARE(list.Find(QStringLiteral("a")), -1);
        // Sorting an empty list must neither throw nor add items.
        list.ShellSort();
        list.ShellSort_Descending();
        QCOMPARE(list.ListCount(), 0);
    }

    void growsInStepsOfHundredKeepingRecords()
    {
        clsListEmu list;
        for (int i = 0; i < 100; ++i)
            list.AddItem(QString::number(i));
        // This flag is set before the growth and must survive the reallocation.
        list.Selected(42, true);
        // Exactly 100 items fill the first block, and the 101st forces a second one, giving 200;
        // every text and the flag of item 42 must come through in order.
        QCOMPARE(list.AllocatedSize(), 100);
        list.AddItem(QStringLiteral("100"));
        QCOMPARE(list.AllocatedSize(), 200);
        QCOMPARE(list.ListCount(), 101);
        for (int i = 0; i < 101; ++i)
            QCOMPARE(list.List(i), QString::number(i));
        QVERIFY(list.Selected(42));
        QVERIFY(!list.Selected(41));
    }

    void removeMovesLaterItemsUp()
    {
        clsListEmu list = Make({"a", "b", "c"});
        // The flag is on c at index 2; after a is removed, c sits at index 1 and its flag must
        // move with it.
        list.Selected(2, true);
        list.RemoveItem(0);
        QCOMPARE(Texts(list), QStringList({"b", "c"}));
        QVERIFY(list.Selected(1));
        // Removing the last item leaves nothing to shift.
        list.RemoveItem(1);
        QCOMPARE(Texts(list), QStringList({"b"}));
    }

    void removeSelectedMatchesOneByOneRemoval()
    {
        clsListEmu fast = Make({"a", "b", "c", "d", "e", "f"});
        clsListEmu slow = Make({"a", "b", "c", "d", "e", "f"});
        // a, c, d and f are selected: the first item, the last item and an adjacent pair, where a
        // bulk removal could skip an item or shift one twice.
        for (int i : {0, 2, 3, 5}) {
            fast.Selected(i, true);
            slow.Selected(i, true);
        }
        fast.RemoveSelected();
        // This is the reference result, removing one item at a time; i does not advance after a
        // removal because the next item has moved into slot i.
        for (int i = 0; i < slow.ListCount();) {
            if (slow.Selected(i))
                slow.RemoveItem(i);
            else
                ++i;
        }
        QCOMPARE(Texts(fast), Texts(slow));
        QCOMPARE(Texts(fast), QStringList({"b", "e"}));
        // The survivors b and e were never selected, and the flags of removed items must not land
        // on them.
        QVERIFY(!fast.Selected(0));
        QVERIFY(!fast.Selected(1));
    }

    void findIsExact()
    {
        clsListEmu list = Make({"ABC", "abc", "abc"});
        // Matching is case-sensitive and returns the first hit: of the two "abc" items the earlier
        // one, index 1, wins, and "Abc" matches nothing.
        QCOMPARE(list.Find(QStringLiteral("abc")), 1);
        QCOMPARE(list.Find(QStringLiteral("ABC")), 0);
        QCOMPARE(list.Find(QStringLiteral("Abc")), -1);
        clsListEmu upperOnly = Make({"ABC"});
        QCOMPARE(upperOnly.Find(QStringLiteral("abc")), -1);
    }

    void sorts_data()
    {
        QTest::addColumn<QStringList>("input");
        QTest::addColumn<bool>("descending");
        QTest::addColumn<QStringList>("expected");
        // A comes before a in the ascending result and after it in the descending one, so for
        // these rows the descending order is exactly the ascending one reversed.
        QTest::newRow("ascending, equal texts keep their order")
            << QStringList({"b", "A", "c", "a"}) << false << QStringList({"A", "a", "b", "c"});
        QTest::newRow("descending, equal texts swap")
            << QStringList({"b", "A", "c", "a"}) << true << QStringList({"c", "b", "a", "A"});
        // Mixed case: K and Y sort among the lower-case letters, whereas code-point order would
        // put them ahead of all of them.
        QTest::newRow("ascending, several gaps")
            << QStringList({"m", "q", "d", "x", "a", "K", "b", "z", "e", "c", "Y", "f", "n", "g", "l", "h"})
            << false
            << QStringList({"a", "b", "c", "d", "e", "f", "g", "h", "K", "l", "m", "n", "q", "x", "Y", "z"});
        // A single item must come back unchanged, whichever direction is asked for.
        QTest::newRow("one item") << QStringList({"x"}) << true << QStringList({"x"});
    }

    void sorts()
    {
        QFETCH(QStringList, input);
        QFETCH(bool, descending);
        QFETCH(QStringList, expected);
        clsListEmu list = Make(input);
        // The ternary picks the sort from the row's flag and is used only for its effect.
        descending ? list.ShellSort_Descending() : list.ShellSort();
        QCOMPARE(Texts(list), expected);
    }

    void sortFollowsTheUserLocale()
    {
        // Under an English locale "Äpfel" sorts with the a's, not after "z" by code point.
        const QLocale saved;
        // QLocale::setDefault changes process-wide state, so the saved default is restored right
        // after the sort, before a failing QCOMPARE could leave the function.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        clsListEmu list = Make({"zebra", "Äpfel", "apple"});
        list.ShellSort();
        QLocale::setDefault(saved);
        QCOMPARE(Texts(list), QStringList({"Äpfel", "apple", "zebra"}));
    }

    void sortLeavesFlagsAtTheirPositions()
    {
        clsListEmu list = Make({"b", "a"});
        list.Selected(0, true);
        // The texts swap to a, b, but the flag stays on index 0, which now holds a: the sort moves
        // texts only.
        list.ShellSort();
        QCOMPARE(Texts(list), QStringList({"a", "b"}));
        QVERIFY(list.Selected(0));
        QVERIFY(!list.Selected(1));
    }

    void clearReleasesStorage()
    {
        clsListEmu list = Make({"a", "b"});
        list.Selected(0, true);
        // Clear drops both the count and the storage, so the next AddItem starts a fresh block of
        // 100.
        list.Clear();
        QCOMPARE(list.ListCount(), 0);
        QCOMPARE(list.AllocatedSize(), 0);
        list.AddItem(QStringLiteral("c"));
        QCOMPARE(list.AllocatedSize(), 100);
        QCOMPARE(Texts(list), QStringList({"c"}));
        // Index 0 was selected before Clear, and the new item there must not inherit that flag.
        QVERIFY(!list.Selected(0));
    }

    void listWriteKeepsFlag()
    {
        clsListEmu list = Make({"a"});
        list.Selected(0, true);
        // The two-argument List overwrites the text of an existing item and leaves its flag as it
        // was.
        list.List(0, QStringLiteral("z"));
        QCOMPARE(list.List(0), QStringLiteral("z"));
        QVERIFY(list.Selected(0));
    }

    void badItemNumbersThrowAndChangeNothing_data()
    {
        QTest::addColumn<int>("item");
        // -1 lies below the range, 2 equals the count, 50 is inside the 100-slot block but past
        // the count, and 100 is past the block; all must throw, so the bound is ListCount, not the
        // allocation.
        QTest::newRow("negative") << -1;
        QTest::newRow("at count") << 2;
        QTest::newRow("inside storage, beyond count") << 50;
        QTest::newRow("beyond storage") << 100;
    }

    void badItemNumbersThrowAndChangeNothing()
    {
        QFETCH(int, item);
        clsListEmu list = Make({"a", "b"});
        // Every indexed call, read or write, must throw, and the check after the calls shows that
        // none of them changed the two items.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, list.List(item));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, list.List(item, QStringLiteral("x")));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, list.Selected(item));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, list.Selected(item, true));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, list.RemoveItem(item));
        QCOMPARE(Texts(list), QStringList({"a", "b"}));
        clsListEmu empty;
        // On an empty list even index 0 is out of range for RemoveItem.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, empty.RemoveItem(0));
        QCOMPARE(empty.ListCount(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_clsListEmu)
#include "tst_clsListEmu.moc"
