/*
 * Maps every FormId the game uses to a factory that builds its window class. InstallFrame then
 * points the FrameHooks in game.frame at functions of the main window and the toolbar. Each
 * registration goes through reg, so every window class here needs a constructor that takes only
 * the Game. One class is named for each id, and the same class never serves two ids in this list.
 */
#include "frame/form_registry.h"

#include <memory>

#include "activities/activity_windows.h"
#include "activities/assistants.h"
#include "activities/gains.h"
#include "activities/outings.h"
#include "activities/side_jobs.h"
#include "activities/training.h"
#include "activities/tutorial.h"
#include "clock/experience.h"
#include "clock/game_end.h"
#include "core/conversation_box.h"
#include "core/game.h"
#include "core/message_boxes.h"
#include "frame/about_window.h"
#include "frame/main_window.h"
#include "frame/menu_commands.h"
#include "frame/name_window.h"
#include "frame/status_window.h"
#include "frame/toolbar.h"
#include "market/milestones.h"
#include "market/popularity_vote.h"
#include "market/press_windows.h"
#include "market/ranking_windows.h"
#include "production/comics_list_window.h"
#include "production/finished_comic_window.h"
#include "production/kind_chooser_window.h"
#include "production/knowledge_window.h"
#include "production/novel_adaptation.h"
#include "production/own_story_window.h"
#include "production/schedule_window.h"
#include "publishing/collected_volumes.h"
#include "publishing/installment_delivery.h"
#include "publishing/media_windows.h"
#include "publishing/publishing_windows.h"
#include "publishing/serial_end.h"
#include "publishing/serial_title_window.h"
#include "studio/accident_window.h"
#include "studio/equipment_window.h"
#include "studio/scene_window.h"
#include "ui/windows.h"

namespace ink {

namespace {
// A captureless lambda, so the factory keeps no state of its own; each call makes a fresh W from
// the Game it is given, and ownership passes to the caller through the unique_ptr.
template <class W> void reg(Windows& w, FormId id) {
    w.registerForm(id, [](Game& g) { return std::make_unique<W>(g); });
}
} // namespace

void RegisterAllForms(Windows& w) {
    // MainFrame is the window StartProgram loads and shows, and its Load sends the game to the
    // title screen.
    reg<MainFrame>(w, FormId::MainFrame);
    // Scene and Status are the two windows GameOn shows modeless right after StartGameFrame.
    reg<SceneWindow>(w, FormId::Scene);
    // Shown modally by the 开始新游戏 menu item.
    reg<NameWindow>(w, FormId::NewGameName);
    reg<StatusWindow>(w, FormId::Status);
    reg<NoticeWindow>(w, FormId::Notice);
    reg<ConversationBox>(w, FormId::ConversationBox);
    // YesNoBox and MessageBoxForm serve AskYesNo and ShowMessage, which fill their Label1 and
    // caption before showing them; AskYesNo then reads WinYesNoAnswer.
    reg<YesNoBox>(w, FormId::YesNoBox);
    reg<MessageBoxForm>(w, FormId::MessageBox);
    // AboutWindow opens Cheat from its icon presses, and Cheat unloads About before showing
    // Ending.
    reg<AboutWindow>(w, FormId::About);
    reg<CheatWindow>(w, FormId::Cheat);
    // ChangeToolStyle shows or unloads ToolWindow while a game runs, and ResetGame always unloads
    // it.
    reg<ToolWindow>(w, FormId::ToolWindow);
    reg<OwnStoryWindow>(w, FormId::OwnStory);
    reg<KindChooserWindow>(w, FormId::KindChooser);
    reg<PlagiarismChooserWindow>(w, FormId::PlagiarismChooser);
    reg<NovelChooserWindow>(w, FormId::NovelChooser);
    reg<RightsRefusedWindow>(w, FormId::RightsRefused);
    reg<ScheduleWindow>(w, FormId::Schedule);
    reg<ProductionProgressWindow>(w, FormId::ProductionProgress);
    reg<ComicsListWindow>(w, FormId::ComicsList);
    reg<KnowledgeWindow>(w, FormId::Knowledge);
    reg<MailComicWindow>(w, FormId::MailComic);
    reg<BringComicWindow>(w, FormId::BringComic);
    reg<EndSerialWindow>(w, FormId::EndSerial);
    reg<TrophyCabinetWindow>(w, FormId::TrophyCabinet);
    reg<PublisherRelationsWindow>(w, FormId::PublisherRelations);
    reg<FeeNoticeWindow>(w, FormId::FeeNotice);
    reg<NewComicWindow>(w, FormId::NewComic);
    reg<PostingWindow>(w, FormId::Posting);
    reg<EditorRequestWindow>(w, FormId::EditorRequest);
    reg<SerialTitleWindow>(w, FormId::SerialTitle);
    reg<PrizeWindow>(w, FormId::Prize);
    reg<MediaOfferWindow>(w, FormId::MediaOffer);
    reg<MerchandiseWindow>(w, FormId::MerchandiseOffer);
    reg<DeliveryWindow>(w, FormId::Delivery);
    reg<MilestoneWindow>(w, FormId::InstallmentMilestone);
    reg<VolumeOnSaleWindow>(w, FormId::VolumeOnSale);
    reg<VolumeMilestoneWindow>(w, FormId::VolumeMilestone);
    reg<BestsellerWindow>(w, FormId::Bestseller);
    reg<ReturnedBooksWindow>(w, FormId::ReturnedBooks);
    reg<SalesRankingWindow>(w, FormId::SalesRanking);
    reg<AssetRankingWindow>(w, FormId::AssetRanking);
    reg<CongratulationWindow>(w, FormId::Congratulation);
    reg<PopularityVoteWindow>(w, FormId::PopularityVote);
    reg<NewcomerAwardPageWindow>(w, FormId::NewcomerAwardPage);
    reg<ArticleWindow>(w, FormId::Article);
    reg<MagazineFeatureWindow>(w, FormId::MagazineFeature);
    reg<FanLetterWindow>(w, FormId::FanLetter);
    reg<OutingChooserWindow>(w, FormId::OutingChooser);
    reg<JobChooserWindow>(w, FormId::JobChooser);
    reg<TrainingChooserWindow>(w, FormId::TrainingChooser);
    reg<OutingProgressWindow>(w, FormId::OutingProgress);
    reg<JobProgressWindow>(w, FormId::JobProgress);
    reg<TrainingProgressWindow>(w, FormId::TrainingProgress);
    reg<AdvanceTimeWindow>(w, FormId::AdvanceTime);
    reg<JobFinishedWindow>(w, FormId::JobFinished);
    reg<GainsWindow>(w, FormId::Gains);
    reg<BigRiseWindow>(w, FormId::BigRise);
    reg<HireAssistantWindow>(w, FormId::HireAssistant);
    reg<DismissAssistantWindow>(w, FormId::DismissAssistant);
    // The main frame's timer unloads TutorialGuide and shows TutorialStart modally once
    // TutorialStep reaches 12.
    reg<TutorialGuideWindow>(w, FormId::TutorialGuide);
    reg<TutorialWindow>(w, FormId::TutorialStart);
    reg<EquipmentShopWindow>(w, FormId::EquipmentShop);
    reg<FinishedComicTitleWindow>(w, FormId::FinishedComicTitle);
    reg<ComicSheetWindow>(w, FormId::ComicSheet);
    reg<AccidentWindow>(w, FormId::Accident);
    reg<LevelUpWindow>(w, FormId::LevelUp);
    reg<GameOverWindow>(w, FormId::GameOver);
    // Ending is also reached from the Cheat window's first button.
    reg<EndingWindow>(w, FormId::Ending);
}

// The registrations come first; the eight hooks then take functions of the main window and the
// toolbar, and each call overwrites whatever the hooks held before.
void InstallFrame(Game& game) {
    RegisterAllForms(game.windows());
    FrameHooks& hooks = game.frame;
    hooks.returnToTitle = ReturnToTitle;
    hooks.setToolButtonEnabled = SetToolButtonEnabled;
    hooks.startGameFrame = StartGameFrame;
    hooks.placeGameStart = PlaceGameStart;
    hooks.changeToolStyle = ChangeToolStyle;
    hooks.changeKoukaon = ChangeKoukaon;
    hooks.changeKingaku = ChangeKingaku;
    hooks.markSettings = MarkSettings;
}

} // namespace ink
