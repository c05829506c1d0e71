#pragma once
// The publishing windows: the fee notice, the question after a new comic, mailing and bringing a
// comic with the posting animation, the editors' requests, the comic prize and the trophy cabinet,
// and the relations with the publishers.
#include "ui/form.h"

namespace ink {

// "稿费": the caller fills the line and the amount, shows it, and pays after it has closed.
class FeeNoticeWindow : public Form {
  public:
    explicit FeeNoticeWindow(Game& game);
    void Click(Control& c) override;
};

// "新的漫画": mail the new comic, bring it in, or leave it for another day.
class NewComicWindow : public Form {
  public:
    explicit NewComicWindow(Game& game);
    void Load() override;
    void Unload() override;
    void Click(Control& c) override;
};

// The two submission windows share their lists: magazines, and the comics that may be sent.
class SubmissionWindow : public Form {
  public:
    SubmissionWindow(Game& game, FormId id, bool byMail);
    void Load() override;
    void Unload() override;
    void Click(Control& c) override;
    void MouseDown(Control& c, const MouseArgs& a) override;
    void Change(Control& c) override;
    void SyuppanClick(int row);
    void ZuvraClick(int row);

  private:
    void Send();
    bool byMail_;
    int magazineBar_;
};

// "送创作的漫画去出版社": a comic mailed for a magazine's newcomer award.
class MailComicWindow : public SubmissionWindow {
  public:
    explicit MailComicWindow(Game& game);
};

// "送创作的漫画到出版社": a comic brought to an editor, who reads it at once.
class BringComicWindow : public SubmissionWindow {
  public:
    explicit BringComicWindow(Game& game);
};

// "原稿投稿": the envelope flies to the post box.
class PostingWindow : public Form {
  public:
    explicit PostingWindow(Game& game);
    void Timer(Control& c) override;
};

// "委托的回应": answer a one-shot commission or a serial offer, or whether to end a serial.
class EditorRequestWindow : public Form {
  public:
    explicit EditorRequestWindow(Game& game);
    void Load() override;
    void Click(Control& c) override;
};

// "获得漫画奖": pays the prize money on "接受". It leaves the clock as it is.
class PrizeWindow : public Form {
  public:
    explicit PrizeWindow(Game& game);
    void Load() override;
    void Click(Control& c) override;
};

// "获得了漫画奖的奖杯": one panel per publisher.
class TrophyCabinetWindow : public Form {
  public:
    explicit TrophyCabinetWindow(Game& game);
    void Load() override;
    void Click(Control& c) override;
};

// "与出版社的友好关系": the publishers on a scale; its menu item stays hidden.
class PublisherRelationsWindow : public Form {
  public:
    explicit PublisherRelationsWindow(Game& game);
    void Load() override;
    void Unload() override;
};

} // namespace ink
