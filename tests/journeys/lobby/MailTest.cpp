/*
 * Opens the mailbox on lists of mail written by the test and takes what is in them. The list has
 * to be spoiled before the mail button is pressed, and the reply to a receipt before its button
 * is. Whether a mail was taken is judged from the requests in the log, the texts on show and the
 * player's record together.
 */
#include "LobbyJourney.h"
#include "lobby/mail/MailViewLayer.h"

using namespace testing;

namespace {

const Find kReceive{.text = "Receive"};
const Find kMailbox{.text = "Mailbox"};

// The comment of mail 12 is split at the '#': "Bone Cup#3" becomes "Bone Cup Result : 3th". Mail
// 14 has the same type but no comment, so both parts stay blank and " Result : th" is left, which
// must not break the window.
const std::string kFullBox = R"({"status": 0, "post_list": [
    {"post_seq": 11, "post_type": 3, "gold": 500, "cash": 7},
    {"post_seq": 12, "post_type": 6, "heart": 2, "comment": "Bone Cup#3"},
    {"post_seq": 13, "post_type": 2, "comment": "Welcome to the graveyard!"},
    {"post_seq": 14, "post_type": 6, "gold": 12000},
    {"post_seq": 15, "post_type": 5, "gold": 1}]})";

class MailJourney : public LobbyJourney {
protected:
    void openWith(const std::string& list) {
        spoil(api::kUserSelectPostList, list);
        press(kMailButton);
        game.stepSeconds(0.8);
    }

    void SetUp() override { signIn(game); }
};

TEST_F(MailJourney, EachMailShowsItsTextAndRewardAndGoesWhenItIsTaken) {
    openWith(kFullBox);
    game.snapshot("lobby_mail");
    EXPECT_THAT(game.texts(), IsSupersetOf({"Event Reward", "x7", "Bone Cup Result : 3th", "x2",
                                            "Welcome to the graveyard!", "Confirm", " Result : th"}));

    spoil(api::kUserRecivePost, R"({"status": 0, "reward": {"gold": 4321}})");
    // Two taps with no frame between them must send one request, or the mail would be asked for
    // twice.
    game.tap(kConfirm);
    game.tap(kConfirm);
    game.step(2);

    EXPECT_THAT(game.log().requests(api::kUserRecivePost), ElementsAre(HasSubstr("post_seq=13")));
    EXPECT_THAT(game.texts(), AllOf(Not(Contains("Welcome to the graveyard!")), Contains("Inspection Reward")));
    EXPECT_EQ(record().gold, 4321);
}

TEST_F(MailJourney, AFailedReceiptKeepsTheMailAndItsButtonWorking) {
    openWith(kFullBox);
    for (const char* body : {"", "no json", R"({"status": 1})"}) {
        SCOPED_TRACE(body);
        spoil(api::kUserRecivePost, body);
        press(kReceive);
        game.waitFor(kNetworkError);
        press(kConfirm);
    }
    // From here the real server answers, and it does not know the mails of the made-up list.
    mendServer();
    press(kReceive);

    EXPECT_FALSE(game.sees(kNetworkError)) << "the server's 205 for a mail that it does not have is silent";
    // Three spoiled attempts and the one after mending; each press has to send again.
    EXPECT_THAT(game.log().requests(api::kUserRecivePost), SizeIs(4));
    EXPECT_TRUE(game.sees({.text = "x12000"}));
}

TEST_F(MailJourney, ARewardThatComesWhenAnotherWindowIsOpenIsStillCounted) {
    openWith(kFullBox);
    spoil(api::kUserRecivePost, R"({"status": 0, "reward": {"gold": 4321}})");
    auto& mailbox = *lobby().childByTag<MailViewLayer>(LAYER_MAIL);
    // Asked for directly and followed at once by a change of window, so the reply arrives when the
    // mailbox that sent the request is no longer open.
    mailbox.requestReceiveItem("11");
    mailbox.goToBackPage();
    lobby().openMissionLayer(0);
    game.step(2);

    EXPECT_EQ(record().gold, 4321);
}

TEST_F(MailJourney, AnEmptyBoxSaysSoAndOneThatCannotBeReadCloses) {
    // Put there by hand, so that its absence after the visit shows that the visit removed it.
    lobby().menu().showMailMark(true);
    press(kMailButton);
    game.waitFor({.text = "No New Mail"});
    press(kClose);
    EXPECT_FALSE(isMarked(LobbyButton::Mail));

    openWith("");
    // Confirming the error must take the unreadable mailbox away with it.
    press(kConfirm);
    EXPECT_FALSE(game.sees(kMailbox));
    mendServer();
    EXPECT_TRUE(lobbyAnswers());
}

}  // namespace
