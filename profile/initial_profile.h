// The initial profile: the registration's upload of the whole starting profile, POST
// PlayerData.php with `ThingPost` "All" and 27 sections in a fixed order.
#pragma once

#include <string>
#include <vector>

#include "engine/http/form_section.h"
#include "profile/colour_string.h"
#include "profile/server_request.h"

namespace skirmish::profile {

class ProfileStore;

struct NewCharacter {
  ColourChoice colour;
  int playerClass = 1;
};

// The character creator's choices from the store. A `PlayerClass` of 0 is written back as 1
// first; a choice outside its range is taken as 1.
NewCharacter ReadNewCharacter(ProfileStore& store);

struct InitialProfile {
  std::string playerName;
  std::string password;
  NewCharacter character;
  std::string creationStamp;  // CreationStamp() of the moment of registration
};

std::vector<engine::FormSection> InitialProfileSections(const InitialProfile& profile);
ServerRequest InitialProfileRequest(const InitialProfile& profile);

}  // namespace skirmish::profile
