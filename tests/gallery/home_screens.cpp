#include "gallery/gallery.h"

SCREEN("V3HomePanel") {
  app.Step(1);
  app.Shot("V3HomePanel-guest");
  app.platform.location.position = GeoPoint{40.7487, -73.9852};
  app.SignIn();
  app.Step(4);
}
