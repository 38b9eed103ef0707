#pragma once

#include "BootMenu.h"
#include "Card.h"
#include "CardCopy.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QFileDialog;
class QProgressDialog;
class QWidget;

// Games that lie elsewhere (a download folder) are brought onto the card before a slot takes
// them: one question for each file names it, its size, the card's folder it goes to and the room
// left, and may choose another folder; a name already there with other content is replaced or
// kept beside the copy. The copies then run one after the other off the window's thread, under
// one progress dialog that shows itself when they take longer than half a second.
class TCardCopies : public QObject
{
    Q_OBJECT

public:
    using TRunner = std::function<bool(QFileDialog *)>;
    using TCopier = std::function<TCopyOutcome(const TCopyJob &, const TCopyProgress &)>;

    // run shows the dialog that chooses another folder; cardName names the card in questions;
    // isThere tells whether a card is mounted, for nothing may be copied into the bare folder
    // that a card taken out leaves behind.
    TCardCopies(QWidget *window, TRunner run, std::function<QString()> cardName,
                std::function<bool(const TCard &)> isThere);

    // Does the copies; tests wrap it to hold a copy at a chosen moment.
    TCopier Copier;

    // The files as the card holds them, in the order given: those already on the card as they
    // are, the others copied onto it (or found there with the same bytes). When any file cannot
    // be put into a slot anyway (not a game, missing, a path a slot cannot hold), nothing is
    // copied and the files come back as given, for the drop to refuse. Nothing when the user
    // cancelled; a copy that failed raises its error, and the copies made before it stay.
    std::optional<QStringList> Bring(const TCard &card, const QStringList &files,
                                     const TBootMenu &menu);

    // How many files the last Bring copied or found on the card.
    int Brought() const { return BroughtCount; }

private:
    struct TPlanned
    {
        int Index = 0;
        QString Source;
        TCopyTarget Target;
        QString LocalFolder; // empty while the folder has yet to be made
        bool Replace = false;
        bool Copy = true; // false when the card has the same file already
    };

    bool Ask(const TCard &card, const TBootMenu &menu, TPlanned &planned);
    bool AskAbout(const TCard &card, TPlanned &planned, QByteArray &folder);
    bool Settle(TPlanned &planned);
    std::optional<QByteArray> ChooseFolder(const TCard &card, const QByteArray &folder);
    bool CopyAll(const TCard &card, QList<TPlanned> &planned);
    TCopyOutcome CopyOne(const TCopyJob &job, QProgressDialog &progress, qint64 before,
                         qint64 total);

    QWidget *Window;
    TRunner Run;
    std::function<QString()> CardName;
    std::function<bool(const TCard &)> IsThere;
    int BroughtCount = 0;
};
