-- What the client asks of the game's data through the scripts.

GameDataMgr = {}

-- The picture that dresses each career's figure in the career pool, by the code of career and gender that
-- PlayerObject.GetCareerAndGender answers: the warrior, the mage and the ranger.
local CAREER_PICTURES = { 11, 211, 20, 212, 30, 213 }

-- Code and picture, pair after pair.
function GameDataMgr.GetAllCareerPicIDs() return unpack(CAREER_PICTURES) end
