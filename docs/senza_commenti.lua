-- The HTML comments of the guide, such as the lines that name a session's
-- file, stay out of the web page.
function RawBlock(blocco)
  if blocco.format == "html" and blocco.text:match("^%s*<!%-%-.*%-%->%s*$") then
    return {}
  end
end
