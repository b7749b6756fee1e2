-- edizioni.lua - the editions that pandoc makes of the one guide, docs/guida.md,
-- chosen by the metadata field edizione:
--   docenti   the teachers' page: everything, with each exercise's source
--             printed as a numbered listing under its paragraph "Il codice."
--             (and its plain C version under "La versione in C.", where the
--             guide links one) and the sessions with the typed answers in bold;
--   studenti  the students' edition (page or Markdown): no source, no model
--             solution and nothing meant for the teacher only;
--   scheda    one exercise's sheet for the class (metadata scheda: the
--             program): its statement, its session to foresee with only the
--             answers given, and its questions.
-- Marks in the guide, read here and invisible on GitHub:
--   <!-- docenti --> ... <!-- /docenti -->   top-level blocks for teachers only;
--   <!-- studenti                            Markdown for the students only,
--   ... -->                                  kept as a comment in the guide;
--   a paragraph that starts with one of the labels of solo_docenti begins
--   a part for teachers only, which lasts up to the next label or heading.
-- Paths: the sessions' files are named from the top of the repository, the
-- sources' links from docs/, where the guide is.
local edizione = "docenti"
local programma_scheda = nil
local cartella_guida = "."

local solo_docenti = {
  ["Il codice."] = true,
  ["La versione in C."] = true,
  ["Perché."] = true,
  ["Da non copiare."] = true,
}

local function leggi(percorso)
  local file = io.open(percorso, "rb")
  if not file then
    error("edizioni.lua: cannot read " .. percorso)
  end
  local testo = file:read("a")
  file:close()
  return testo
end

local function commento(blocco)
  return blocco.t == "RawBlock" and blocco.format == "html" and blocco.text:match("^%s*<!%-%-(.-)%-%->%s*$")
end

-- The label of a paragraph that starts with a bold text ending in a full stop.
local function etichetta(blocco)
  if blocco.t ~= "Para" or #blocco.content == 0 or blocco.content[1].t ~= "Strong" then
    return nil
  end
  local testo = pandoc.utils.stringify(blocco.content[1])
  if testo:match("%.$") then
    return testo
  end
  return nil
end

-- A session file: its screen's lines, each a list of pieces {testo, risposta}.
local function sessione(file)
  local righe = {}
  local testo = leggi(cartella_guida .. "/../" .. file)
  for riga in (testo .. (testo:sub(-1) == "\n" and "" or "\n")):gmatch("(.-)\n") do
    local prima, risposta = riga:match("^(.-){{(.*)}}$")
    table.insert(righe, prima and { testo = prima, risposta = risposta } or { testo = riga })
  end
  return righe
end

local function html(testo)
  return (testo:gsub("&", "&amp;"):gsub("<", "&lt;"):gsub(">", "&gt;"))
end

-- The session as the screen shows it, each line a block of its own (a long
-- line wraps under itself on paper) and each typed answer in bold.
local function sessione_html(file)
  local parti = {}
  for _, riga in ipairs(sessione(file)) do
    local contenuto
    if riga.testo == "(lo schermo viene pulito)" and not riga.risposta then
      contenuto = '<em class="pulizia">' .. html(riga.testo) .. "</em>"
    else
      contenuto = html(riga.testo) .. (riga.risposta and "<strong>" .. html(riga.risposta) .. "</strong>" or "")
    end
    table.insert(parti, '<span class="riga">' .. contenuto .. "</span>")
  end
  return pandoc.RawBlock("html", '<pre class="sessione"><code>' .. table.concat(parti) .. "</code></pre>")
end

-- The blocks of a paragraph "Il codice." or "La versione in C.": the
-- paragraph, then a numbered listing of each source it links (C or C++).
local function codice(paragrafo)
  local blocchi = { paragrafo }
  local sorgenti = {}
  pandoc.walk_block(paragrafo, {
    Link = function(collegamento)
      if collegamento.target:match("%.cpp$") or collegamento.target:match("%.h$")
         or collegamento.target:match("%.c$") then
        table.insert(sorgenti, collegamento.target)
      end
    end,
  })
  for _, sorgente in ipairs(sorgenti) do
    if #sorgenti > 1 then
      table.insert(blocchi, pandoc.Div({ pandoc.Para({ pandoc.Code((sorgente:gsub("^%.%./", ""))) }) },
                                       pandoc.Attr("", { "etichetta" })))
    end
    local testo = leggi(cartella_guida .. "/" .. sorgente):gsub("\n$", "")
    local linguaggio = sorgente:match("%.c$") and "c" or "cpp"
    table.insert(blocchi, pandoc.CodeBlock(testo, pandoc.Attr("", { linguaggio, "numberLines" })))
  end
  return blocchi
end

-- The top-level blocks of the edition.
local function blocchi_edizione(blocchi)
  local risultato = {}
  local per_docenti = false
  local in_parte_docenti = false
  local file_sessione = nil
  for _, blocco in ipairs(blocchi) do
    local testo_commento = commento(blocco)
    local nome = etichetta(blocco)
    if blocco.t == "Header" or nome then
      in_parte_docenti = nome ~= nil and solo_docenti[nome] == true
    end
    if testo_commento and testo_commento:match("^%s*docenti%s*$") then
      per_docenti = true
    elseif testo_commento and testo_commento:match("^%s*/docenti%s*$") then
      per_docenti = false
    elseif testo_commento and testo_commento:match("^%s*studenti%s") then
      if edizione ~= "docenti" then
        local letto = pandoc.read(testo_commento:gsub("^%s*studenti%s", ""), "gfm")
        for _, interno in ipairs(letto.blocks) do
          table.insert(risultato, interno)
        end
      end
    elseif edizione ~= "docenti" and (per_docenti or in_parte_docenti) then
      -- left out
    elseif testo_commento and testo_commento:match("^%s*sessione: ") then
      file_sessione = testo_commento:match("^%s*sessione: (.-)%s*$")
      table.insert(risultato, blocco)
    elseif blocco.t == "CodeBlock" and file_sessione and FORMAT:match("html") then
      table.insert(risultato, sessione_html(file_sessione))
      file_sessione = nil
    elseif (nome == "Il codice." or nome == "La versione in C.") and FORMAT:match("html") then
      for _, parte in ipairs(codice(blocco)) do
        table.insert(risultato, parte)
      end
    elseif nome and #blocco.content == 1 and FORMAT:match("html") and edizione ~= "scheda" then
      -- A label alone stays with what follows it on paper.
      table.insert(risultato, pandoc.Div({ blocco }, pandoc.Attr("", { "etichetta" })))
    else
      table.insert(risultato, blocco)
    end
  end
  return risultato
end

-- Links to what the edition left out become their text: a heading that is not
-- there, or a source (.cpp, .h, .c), which no students' package holds.
local function senza_collegamenti_perduti(blocchi)
  local ancore = {}
  pandoc.walk_block(pandoc.Div(blocchi), {
    Header = function(titolo)
      ancore[titolo.identifier] = true
    end,
  })
  return pandoc.walk_block(pandoc.Div(blocchi), {
    Link = function(collegamento)
      local bersaglio = collegamento.target
      if bersaglio:match("^#") then
        if not ancore[bersaglio:sub(2)] then
          return collegamento.content
        end
      elseif not bersaglio:match("^[%a][%w+.-]*:") then
        local file = bersaglio:gsub("#.*$", "")
        if file:match("%.cpp$") or file:match("%.h$") or file:match("%.c$") then
          return collegamento.content
        end
      end
    end,
  }).content
end

-- The sheet of one exercise, from its section of the students' edition.
local function scheda(blocchi)
  local sezione = {}
  local dentro = false
  for _, blocco in ipairs(blocchi) do
    if blocco.t == "Header" and blocco.level <= 2 then
      dentro = blocco.level == 2 and blocco.identifier == programma_scheda
    end
    if dentro then
      table.insert(sezione, blocco)
    end
  end
  if #sezione == 0 then
    error("edizioni.lua: the guide has no section for " .. programma_scheda)
  end
  local esercizio, domande, file = {}, {}, nil
  local parte = nil
  for _, blocco in ipairs(sezione) do
    local nome = etichetta(blocco)
    if nome or blocco.t == "Header" then
      parte = nome
    end
    local testo_commento = commento(blocco)
    if testo_commento and testo_commento:match("^%s*sessione: ") then
      file = testo_commento:match("^%s*sessione: (.-)%s*$")
    elseif parte == "L'esercizio." then
      table.insert(esercizio, blocco)
    elseif parte == "Domande." then
      table.insert(domande, blocco)
    end
  end
  if not file or #esercizio == 0 or #domande == 0 then
    error("edizioni.lua: the section of " .. programma_scheda .. " lacks its exercise, session or questions")
  end
  local righe = sessione(file)
  local risposte = {}
  for _, riga in ipairs(righe) do
    if riga.risposta then
      table.insert(risposte, "<strong>" .. html(riga.risposta) .. "</strong>")
    end
  end
  local vuote = {}
  for _ = 1, #righe do
    table.insert(vuote, '<div class="riga-vuota"></div>')
  end
  local risultato = {
    pandoc.Para({ pandoc.Str("Nome:"), pandoc.Space(), pandoc.Str("______________________________"),
                  pandoc.Space(), pandoc.Str("Data:"), pandoc.Space(), pandoc.Str("______________") }),
  }
  for _, blocco in ipairs(esercizio) do
    table.insert(risultato, blocco)
  end
  table.insert(risultato, pandoc.Header(2, { pandoc.Str("Prevedi"), pandoc.Space(), pandoc.Str("l'uscita") },
                                         pandoc.Attr("prevedi-luscita")))
  table.insert(risultato, pandoc.RawBlock("html", "<p>Si avvia il programma e si scrivono queste risposte, "
    .. "nell'ordine, ciascuna seguita da Invio: "
    .. (#risposte > 0 and table.concat(risposte, ", ") or "nessuna") .. ". Scrivi qui sotto, riga per riga, "
    .. "che cosa mostra lo schermo (" .. #righe .. " righe), risposte comprese.</p>"))
  table.insert(risultato, pandoc.RawBlock("html", '<div class="prevedi">' .. table.concat(vuote) .. "</div>"))
  table.insert(risultato, pandoc.Header(2, { pandoc.Str("Domande") }, pandoc.Attr("domande")))
  for _, blocco in ipairs(domande) do
    if etichetta(blocco) ~= "Domande." then
      table.insert(risultato, blocco)
    end
  end
  return risultato
end

function Pandoc(documento)
  edizione = pandoc.utils.stringify(documento.meta.edizione or "docenti")
  if documento.meta.scheda then
    edizione = "scheda"
    programma_scheda = pandoc.utils.stringify(documento.meta.scheda)
  end
  local ingresso = PANDOC_STATE.input_files[1]
  cartella_guida = ingresso:match("^(.*)/[^/]*$") or "."
  local blocchi = blocchi_edizione(documento.blocks)
  if edizione ~= "docenti" then
    blocchi = senza_collegamenti_perduti(blocchi)
  end
  -- On the page the first heading is the title and the others go up a level.
  if FORMAT:match("html") then
    if edizione == "scheda" then
      documento.meta.title = pandoc.MetaInlines({ pandoc.Str("Scheda:"), pandoc.Space(),
                                                  pandoc.Str(programma_scheda) })
      blocchi = scheda(blocchi)
    else
      local senza_titolo = {}
      for _, blocco in ipairs(blocchi) do
        if blocco.t == "Header" and blocco.level == 1 and not documento.meta.title then
          documento.meta.title = pandoc.MetaInlines(blocco.content)
        else
          if blocco.t == "Header" then
            blocco.level = math.max(1, blocco.level - 1)
          end
          table.insert(senza_titolo, blocco)
        end
      end
      blocchi = senza_titolo
    end
  end
  documento.blocks = blocchi
  return documento
end
