// valdrim-contact-sheet OUT.png: writes the contact sheet of the built-in pictures.
#include <cstdio>

#include "ui/pictures/Pictures.h"
#include "ui/pictures/contact/ContactSheet.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT.png\n", argv[0]);
    return 2;
  }
  if (!vald::MakeContactSheet(vald::LoadPictures()).save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
