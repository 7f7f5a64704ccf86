#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The settings keys written out by hand, as stored settings files and the registry hold them:
// the program derives its keys from its tables, so a renamed or reordered row must fail here
// instead of quietly losing what users stored. Every test that names keys takes them from here.
namespace PinnedKeys {

// Every key, in the order the window writes them when it closes.
inline const QStringList& SaveOrder()
{
    static const QStringList keys = {
        QStringLiteral("optOutputMode"),
        QStringLiteral("txtOutput"),
        QStringLiteral("txtPrefix"),
        QStringLiteral("txtSuffix"),
        QStringLiteral("sLastDir"),
        QStringLiteral("sLastAddDir"),
        QStringLiteral("bFontSizeWarningShown"),
        QStringLiteral("chkCleanAll"),
        QStringLiteral("chkCleanExif"),
        QStringLiteral("chkCleanExifGPS"),
        QStringLiteral("chkCleanXMP"),
        QStringLiteral("chkCleanIPTC"),
        QStringLiteral("chkCleanThumbnail"),
        QStringLiteral("chkCleanICC"),
        QStringLiteral("chkCleanOther"),
        QStringLiteral("chkCleanTiffIdf0"),
        QStringLiteral("chkCleanPhotoshop"),
        QStringLiteral("chkCleanGeoTiff"),
        QStringLiteral("chkCleanAdobeApp14"),
        QStringLiteral("chkResetFileDates"),
        QStringLiteral("Left"),
        QStringLiteral("Top"),
        QStringLiteral("chkSkipReadyPage"),
        QStringLiteral("resizableWindow"),
        QStringLiteral("chkDeleteFileOnFail"),
        QStringLiteral("chkIgnoreMinorWarnings2"),
        QStringLiteral("optProcessingFail"),
        QStringLiteral("txtProcessingFailFolder"),
        QStringLiteral("SetDate_Year"),
        QStringLiteral("SetDate_Month"),
        QStringLiteral("SetDate_Day"),
        QStringLiteral("SetDate_Hour"),
        QStringLiteral("SetDate_Min"),
        QStringLiteral("SetDate_Sec"),
        QStringLiteral("SetDate_Mode"),
        QStringLiteral("chkKeepOrientation"),
        QStringLiteral("optRename"),
        QStringLiteral("optSideFiles"),
    };
    return keys;
}

// The keys of the category boxes (all but "All supported"), in save order: the ones that follow
// "All supported" up to the file dates.
inline QStringList CategoryKeys()
{
    const QStringList& all = SaveOrder();
    const qsizetype first = all.indexOf(QStringLiteral("chkCleanAll")) + 1;
    return all.mid(first, all.indexOf(QStringLiteral("chkResetFileDates")) - first);
}

// "All supported" and every category box as ini lines ("key=0\r\n"), each set to 1 when ticked
// names it and to 0 otherwise.
inline QByteArray OnlyBoxesIni(const QStringList& ticked)
{
    QByteArray ini;
    for (const QString& key : QStringList{QStringLiteral("chkCleanAll")} + CategoryKeys())
        ini += (key + (ticked.contains(key) ? QStringLiteral("=1") : QStringLiteral("=0"))).toUtf8() + "\r\n";
    return ini;
}

} // namespace PinnedKeys
