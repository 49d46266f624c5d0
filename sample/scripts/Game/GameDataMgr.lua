-- What the client asks of the game's data through the scripts.

GameDataMgr = {}

-- The picture that dresses each career's figure in the career pool, by the code of career and gender that
-- PlayerObject.GetCareerAndGender answers: the warrior, the mage and the ranger.
local CAREER_PICTURES = { 11, 211, 20, 212, 30, 213 }

-- Code and picture, pair after pair.
function GameDataMgr.GetAllCareerPicIDs() return unpack(CAREER_PICTURES) end

-- The career code that wears a picture; nil when none does.
function GameDataMgr.GetCareerOfPicID(picId)
    for i = 1, #CAREER_PICTURES, 2 do
        if CAREER_PICTURES[i + 1] == picId then return CAREER_PICTURES[i] end
    end
end
