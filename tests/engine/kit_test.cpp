/*
 * Loads three pages of QML that together show the kit's controls in many of their states, as a
 * broad check that they load and lay out side by side. Each test builds its own stage, loads one
 * page, takes a shot under a name of its own and then looks for one text. That text only proves
 * that the page came up, so a change in looks has to be judged from the picture.
 */
#include "support/stage.h"

// Each page fails on any warning of QML and leaves its picture to be looked at.

TEST(Kit, ShowsTextsButtonsAndChoices) {
  // A stage for each test, so that no page or input carries over from another.
  Stage stage;
  // Variants stand next to each other to be compared: a Badge that is empty, short and "99+",
  // buttons small and disabled, choices on and off. The texts mix markup, an emoji and
  // right-to-left script. The raw string ends at the first closing bracket followed by a quote, so
  // the QML must not contain that pair.
  stage.Load(R"(Page {
    title: "Controls"
    actions: [IconButton { icon: "share"; label: "Share" }, PlainButton { text: "Done" }]
    footer: PrimaryButton { text: "Continue" }
    Headline { text: "Around the corner" }
    Body { markup: "Lunch with <link=1><color=#1395ED><b>@ann</b></color></link> 🍜 at the <b>old market</b>, where a long text wraps." }
    Secondary { text: "مرحبا بكم في المدينة" }
    Caption { markup: "<cspace=8>SPACED</cspace> and <size=150%>large</size>" }
    RowLayout { spacing: Theme.gap; OutlinedButton { text: "Message"; icon: "chat" } DangerButton { text: "Delete" } }
    RowLayout { spacing: Theme.gap; TonalButton { text: "Follow"; small: true } PrimaryButton { text: "Off"; small: true; enabled: false }
                Spacer {} Badge {} Badge { text: "3" } Badge { text: "99+" } RoundButton { icon: "my_location" } }
    RowLayout { spacing: Theme.gap; Chip { text: "Food"; icon: "restaurant"; isOn: true } Chip { text: "Views" } Switch { isOn: true } Spinner {} }
    RowLayout { spacing: 0; Tab { text: "Posts"; isOn: true } Tab { text: "Places" } }
    RowLayout { spacing: Theme.gap; Checkbox { text: "I agree"; isOn: true } Radio { text: "Public" } }
    SliderBar { value: 0.4 }
    ProgressBar { value: 0.7 }
    PageDots { count: 4; current: 1 }
    Card { raised: true; Title { text: "A card" }
           Picture { Layout.fillWidth: true; implicitHeight: 240; radius: 36; placeholder: "image"; placeholderColor: Theme.ground } }
    Item { Layout.fillWidth: true; implicitHeight: 150
           Panel { anchors.fill: parent; radius: 36; horizontal: true; color: Theme.brand; endColor: Theme.accent } }
  })");
  stage.Shot("kit-controls");
  // This text belongs to the footer, outside the page's column of content, so finding it shows
  // that the footer was filled as well.
  EXPECT_TRUE(stage.Sees("Continue"));
}

TEST(Kit, ShowsFormsAndRows) {
  Stage stage;
  // The fields cover an error, a password with a trailing button, a character count and a
  // multiline field in the footer. The rows below differ in what they carry at their ends.
  stage.Load(R"(Sheet {
    title: "Forms and rows"
    footer: RowLayout { spacing: Theme.gap; PillField { multiline: true; placeholder: "Message" } IconButton { icon: "send" } }
    SearchField { text: "market" }
    FormField { label: "Email"; icon: "mail"; text: "ann@"; error: "This is not an address" }
    FormField { label: "Password"; text: "secret"; contentType: InputField.Password; trailing: IconButton { icon: "visibility" } }
    TextArea { label: "About"; placeholder: "A few words"; showsCount: true; characterLimit: 80 }
    SectionHeader { text: "Account" }
    ColumnLayout { spacing: 0
      ListRow { text: "Ann Lee"; subtitle: "2 minutes ago"; leading: IconDisc { icon: "person" }
                trailing: TonalButton { text: "Follow"; small: true } }
      MenuRow { text: "Language"; icon: "language"; value: "English" }
      Divider {}
      SwitchRow { text: "Notifications"; icon: "notifications" }
      CheckRow { text: "Close friends"; isOn: true } }
  })");
  // The tap finds the field by its label and comes before the shot, so the picture shows the form
  // as the tap leaves it.
  stage.Tap("Password");
  stage.Shot("kit-forms");
  // The error is set in the QML from the start and does not depend on the tap.
  EXPECT_TRUE(stage.Sees("This is not an address"));
}

TEST(Kit, ShowsStatesUnderADialog) {
  Stage stage;
  // Layout.fillHeight is turned off on Skeleton and EmptyState so that they keep to their own
  // height and leave room for what follows. The Dialog is declared after the Page, since Qt Quick
  // paints later siblings above earlier ones of the same z.
  stage.Load(R"(Item { anchors.fill: parent
    Page { title: "States"
      Skeleton { count: 2; Layout.fillHeight: false }
      EmptyState { Layout.fillHeight: false; icon: "chat"; title: "No chats yet"; text: "Say hello to someone nearby."
                   PrimaryButton { text: "New chat" } }
      Scrim { Layout.fillWidth: true; implicitHeight: 200 } }
    Dialog { spacing: 0
      ActionRow { text: "Share"; icon: "share" }
      ActionRow { text: "Delete"; icon: "delete"; danger: true }
      footer: OutlinedButton { text: "Cancel" } }
  })");
  stage.Shot("kit-states");
  // Only the dialog has this text, so it stands for the dialog and not for the page beneath.
  EXPECT_TRUE(stage.Sees("Delete"));
}
