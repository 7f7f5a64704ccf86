#pragma once

#include <QObject>

// Alt with a key is a command (a button's or a menu's mnemonic), never typing. Qt hands an
// Alt+letter that no shortcut took, because its button is disabled or the dialog has none, to
// the focused box as the letter ("newn" for Alt+N in a folder box while Next is disabled), where
// Windows and GTK desktops type nothing. Installed on the application, the filter keeps that
// letter out of every text box of the program, its dialogs' included. AltGr still types: X11
// does not report it as Alt, and Windows reports it as Ctrl+Alt, which the filter lets pass.
class AltKeyFilter : public QObject
{
    Q_OBJECT

public:
    explicit AltKeyFilter(QObject* parent);
    Q_DISABLE_COPY(AltKeyFilter)

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
